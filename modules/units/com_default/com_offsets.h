// The FSUIPC offsets the radio stack reads and writes.
#pragma once

#include <cstdint>

namespace radio_stack {

constexpr std::uint16_t kCom1Active = 0x034E;
constexpr std::uint16_t kCom2Active = 0x3118;
constexpr std::uint16_t kNav1Active = 0x0350;
constexpr std::uint16_t kNav2Active = 0x0352;
constexpr std::uint16_t kNav1Standby = 0x311E;
constexpr std::uint16_t kNav2Standby = 0x3120;
constexpr std::uint16_t kNav1Course = 0x0C4E;
constexpr std::uint16_t kNav2Course = 0x0C5E;
constexpr std::uint16_t kAdfFrequency = 0x034C;
constexpr std::uint16_t kAudioSelection = 0x3122; // 1 byte
constexpr std::uint16_t kDmeSelector = 0x0378;
constexpr std::uint16_t kDme1Distance = 0x0300;
constexpr std::uint16_t kDme1Speed = 0x0302;
constexpr std::uint16_t kDme2Distance = 0x0306;
constexpr std::uint16_t kDme2Speed = 0x0308;
constexpr std::uint16_t kSquawk = 0x0354;
constexpr std::uint16_t kTransponderEnable = 0x7B81; // 1 byte each from here
constexpr std::uint16_t kTransponderMode = 0x7B91;   // 0 on, 1 standby
constexpr std::uint16_t kTransponderIdentState = 0x7B92;
constexpr std::uint16_t kTransponderIdent = 0x7B93;

// The audio selection bits at 0x3122.
constexpr std::uint8_t kAudioCom1 = 0x80;
constexpr std::uint8_t kAudioCom2 = 0x40;
constexpr std::uint8_t kAudioNav1Ident = 0x10;
constexpr std::uint8_t kAudioNav2Ident = 0x08;
constexpr std::uint8_t kAudioAdfIdent = 0x01;

// The autopilot switches (4 bytes each) of the lamps, in ComLamp order; THR has two.
constexpr std::uint16_t kLampSwitches[] = {0x07BC, 0x07C8, 0x07C4, 0x0800,
                                           0x0804, 0x07D0, 0x0810, 0x2EE0};
constexpr std::uint16_t kThrAsVsHoldSwitch = 0x07EC;
constexpr std::uint16_t kGlideSlopeSwitch = 0x07FC;
constexpr std::uint16_t kTogaSwitch = 0x080C;

} // namespace radio_stack
