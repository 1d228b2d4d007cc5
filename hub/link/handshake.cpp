// SendCommandAndWait, the handshake and ConnectPanel.
#include "handshake.h"

#include "clock.h"
#include "link_threads.h"
#include "link_words.h"

#include <cstdio>
#include <cstring>

namespace {

// Takes the payload of a "CMD" answer out of CmdReply and empties it; false when none.
bool TakeCmdReply(LinkContext& link, char* payload) {
    std::lock_guard<std::mutex> guard(link.cmdReplyLock);
    // An empty CmdReply, or one not starting "CMD", is left as it is and the caller keeps waiting.
    if (link.cmdReply[0] == '\0' || std::strncmp(link.cmdReply, kGroupCommand, 3) != 0)
        return false;
    // For the answer "CMDCON" the payload becomes "CON"; strncpy does not terminate a 5-character
    // copy, hence the next line.
    std::strncpy(payload, link.cmdReply + 3, 5);
    payload[5] = '\0';
    // Emptied so that the next wait cannot take the same answer again.
    link.cmdReply[0] = '\0';
    return true;
}

bool OpenPanelPort(const char* device, CSerial& port) {
    if (port.Open(device, kPanelDriverQueue, kPanelDriverQueue, false) != kSerialOk)
        return false;
    if (port.SetLineFormat(kPanelBaud, 8, CSerial::NoParity, CSerial::OneStopBit) != kSerialOk ||
        port.SetEventMask(kPanelEventMask) != kSerialOk ||
        port.SetReadTimeouts(CSerial::ReadIntervalNoWait, 0, 0) != kSerialOk) {
        port.Close();
        return false;
    }
    return true;
}

} // namespace

bool SendCommandAndWait(LinkContext& link, const char* command, char* payload) {
    QueueForPanel(link, command); // a full queue drops the command; the wait still runs
    for (int i = 0; i < kAnswerWaitSteps; ++i) {
        // Pausing before each check bounds the wait at 100 steps × 10 ms = 1 s.
        PauseMs(kLinkStepMs);
        if (TakeCmdReply(link, payload))
            return true;
    }
    return false;
}

bool RunHandshake(LinkContext& link) {
    char payload[8] = {};
    SendCommandAndWait(link, kCmdReset, payload); // any answer, or none, will do
    // Only an exact "CON" is accepted.
    if (!SendCommandAndWait(link, kCmdConnect, payload) ||
        std::strcmp(payload, kConnectPayload) != 0)
        return false;
    if (!SendCommandAndWait(link, kCmdFunction, payload))
        return false;
    std::snprintf(link.panelType, sizeof link.panelType, "%s", payload);
    if (!SendCommandAndWait(link, kCmdVersion, payload))
        return false;
    std::snprintf(link.panelVersion, sizeof link.panelVersion, "%s", payload);
    return true;
}

bool ConnectPanel(const char* device, LinkContext& link) {
    // An open port belongs to a running link, so it is neither touched nor reused.
    if (link.panelPort.IsOpen())
        return false;
    if (!OpenPanelPort(device, link.panelPort))
        return false;
    // The threads must run before the handshake: the writer sends the commands, and the reader and
    // dispatcher bring the answers into CmdReply.
    StartLinkThreads(link);
    if (RunHandshake(link))
        return true;
    // The threads are joined before the port is closed, because the reader and writer use it.
    StopLinkThreads(link);
    link.panelPort.Close();
    return false;
}
