// The link command words of the panel protocol and the groups the hub interprets.
#pragma once

// Groups the hub itself looks at.
constexpr const char kGroupCommand[] = "CMD"; // link commands and their answers
constexpr const char kGroupDisplay[] = "DSP"; // display traffic and the poll

// Hub to panel.
constexpr const char kCmdReset[] = "CMDRST";     // first of every handshake, last before a close
constexpr const char kCmdConnect[] = "CMDCON";   // answered "CMDCON"
constexpr const char kCmdFunction[] = "CMDFUN";  // answered "CMD" + panel type
constexpr const char kCmdVersion[] = "CMDVER";   // answered "CMD" + version
constexpr const char kCmdFastRotate[] = "CMDFR"; // fast rotation on, after a module start

// Module to hub (and forwarded to the panel): the simulator has gone.
constexpr const char kCmdExit[] = "CMDEXIT";

// Hub to module only, never on the wire: the display poll.
constexpr const char kDisplayPoll[] = "DSPALL";

// The payload a panel must answer to "CMDCON".
constexpr const char kConnectPayload[] = "CON";
