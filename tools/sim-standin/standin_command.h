// The command language of the simulator stand-in: one command per line on standard input.
//
// Words are separated by blanks. A caption is written in double quotes; inside it \" and
// \\ stand for " and \. Numbers are decimal or 0x-hexadecimal; a value may be negative.
//
//   set OFFSET SIZE VALUE        store VALUE little-endian in SIZE (1, 2, 4 or 8) bytes
//   setbytes OFFSET HEX          store bytes given as hex digits, e.g. 4B535632
//   get OFFSET SIZE              report the unsigned little-endian value (SIZE 1 to 8)
//   getbytes OFFSET SIZE         report SIZE bytes (1 to 256) in hex
//   child "CAPTION" W H [X Y]    a panel docked in the main window (class FS98CHILD) with a
//                                W x H client area, at X, Y in the main window's client area
//   float "CAPTION" W H [X Y]    a floating panel (top-level, class FS98FLOAT), at X, Y on
//                                the screen
//   resize "CAPTION" W H         give the window a W x H client area
//   close "CAPTION"              destroy the window
//   front "CAPTION"              bring the window to the front with the keyboard focus
//   list                         report every window
//   server on|off                answer FSUIPC exchanges, or refuse them (answer 0)
//   log fsuipc|keys|mouse|moves on|off   turn one kind of event report on or off
//   echo TEXT                    report TEXT (a marker in the output)
//   quit                         end the program
//
// Parsing is portable, so the host tests can check it; the Windows program executes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

enum class StandinVerb {
    None, // a blank line
    Set,
    SetBytes,
    Get,
    GetBytes,
    Child,
    Float,
    Resize,
    Close,
    Front,
    List,
    Server,
    Log,
    Echo,
    Quit,
};

struct StandinCommand {
    StandinVerb verb = StandinVerb::None;
    std::string caption;              // child, float, resize, close, front
    std::uint32_t offset = 0;         // set, setbytes, get, getbytes
    std::uint32_t size = 0;           // set, get, getbytes
    std::uint64_t value = 0;          // set (two's complement when negative)
    std::vector<unsigned char> bytes; // setbytes
    int width = 0, height = 0;        // child, float, resize
    bool hasPosition = false;         // child, float: X and Y were given
    int x = 0, y = 0;                 // child, float
    bool on = false;                  // server, log
    std::string what;                 // log: fsuipc, keys, mouse or moves
    std::string text;                 // echo: the rest of the line
};

// Parses one line (without its line end). False with a short reason in *error when the
// line is not a command of the language above.
bool StandinParse(const std::string& line, StandinCommand* command, std::string* error);

// The caption in double quotes, with " and \ escaped as the language writes them.
std::string StandinQuote(const std::string& caption);

// The bytes in upper-case hex, at most max of them, followed by "..." when there are more.
std::string StandinHex(const unsigned char* bytes, std::size_t count, std::size_t max);
