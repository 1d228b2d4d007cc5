// The module host's steps: load, bind, start, release, presets, and the link steps around.
#include "module_host.h"

#include "clock.h"
#include "link_threads.h"
#include "link_words.h"
#include "profile.h"

#include <cstdio>

namespace {
constexpr std::uint32_t kAfterRecordMs = 100; // after each preset and after "CMDFR"
constexpr std::uint32_t kResetDrainMs = 1000; // lets the writer send "CMDRST"
} // namespace

const char* ModuleLoadErrorText(ModuleLoad result) {
    // Gives nullptr for Loaded, so it is only for failed results.
    switch (result) {
    case ModuleLoad::VendorMissing:
        return "Load Vendor Module (DLL) Error\nRestart Kestov2";
    case ModuleLoad::ModuleMissing:
        return "Load FS Module (DLL) Error\nRestart Kestov2";
    case ModuleLoad::EntryMissing:
        return "Function \"FP_CMD\" NOT Found!\nRestart Kestov2";
    case ModuleLoad::Loaded:
        break;
    }
    return nullptr;
}

ModuleLoad LoadModuleLibraries(PanelSession& session) {
    ModuleBinding& m = session.module;
    const AircraftProfile& profile = session.profile;
    if (profile.moduleEx[0] != '\0') {
        m.moduleExLibrary = LibraryLoad(profile.moduleEx);
        // After a failure, the handles loaded so far remain in m.
        if (!m.moduleExLibrary)
            return ModuleLoad::VendorMissing;
    }
    m.moduleLibrary = LibraryLoad(profile.module);
    if (!m.moduleLibrary)
        return ModuleLoad::ModuleMissing;
    auto init =
        reinterpret_cast<InitFpCmdEntry>(LibraryFindSymbol(m.moduleLibrary, kInitFpCmdName));
    auto close =
        reinterpret_cast<CloseFpCmdEntry>(LibraryFindSymbol(m.moduleLibrary, kCloseFpCmdName));
    auto fpCmd = reinterpret_cast<FpCmdEntry>(LibraryFindSymbol(m.moduleLibrary, kFpCmdName));
    // The binding's entries are stored only when all three symbols were found, and otherwise keep
    // their earlier values.
    if (!init || !close || !fpCmd)
        return ModuleLoad::EntryMissing;
    m.initFpCmd = init;
    m.closeFpCmd = close;
    m.fpCmd = fpCmd;
    return ModuleLoad::Loaded;
}

bool InitModule(PanelSession& session) {
    // Without a bound init entry, it answers false and calls nothing.
    if (!session.module.initFpCmd)
        return false;
    const AircraftProfile& p = session.profile;
    // sleepTimeMs is parsed again on each call, from the retry timer as well as from Load.
    session.sleepTimeMs = ProfileParseInt(p.sleepTime);
    return session.module.initFpCmd(p.keyMap1, p.keyMap2, session.sleepTimeMs, p.fastRotate);
}

void PublishFpCmd(PanelSession& session) {
    // This is kept apart from loading, so the link sees fpCmd only when the caller publishes it.
    session.link.fpCmd = session.module.fpCmd;
}

void SetModuleLoaded(PanelSession& session, bool loaded) {
    session.link.moduleLoaded = loaded;
}

void ReleaseModuleLibraries(PanelSession& session) {
    // The link is cleared first, then both libraries are freed, then the binding is reset to its
    // defaults.
    session.link.moduleLoaded = false;
    session.link.fpCmd = nullptr;
    ModuleBinding& m = session.module;
    if (m.moduleExLibrary)
        LibraryFree(m.moduleExLibrary);
    if (m.moduleLibrary)
        LibraryFree(m.moduleLibrary);
    m = ModuleBinding{};
}

void UnloadModule(PanelSession& session) {
    // close_FP_CMD runs before the libraries it lives in are freed.
    if (session.module.closeFpCmd)
        session.module.closeFpCmd();
    ReleaseModuleLibraries(session);
    session.moduleReady = false;
}

void SendPresets(PanelSession& session) {
    const struct {
        const char* group;
        const char* value;
    } presets[] = {
        {"SPD", session.profile.spd}, {"HDG", session.profile.hdg}, {"ALT", session.profile.alt}};
    for (const auto& preset : presets) {
        if (preset.value[0] == '\0')
            continue;
        char text[9];
        // "%s%s" of a 3-letter group and a value of up to 3 characters fits the 9 bytes, for
        // example "HDG" and "090" give "HDG090".
        std::snprintf(text, sizeof text, "%s%s", preset.group, preset.value);
        QueueForPanel(session.link, text);
        PauseMs(kAfterRecordMs);
    }
}

void CompleteModuleStart(PanelSession& session) {
    // moduleReady is what RefusePortChangeWithModule checks before allowing a port change.
    session.moduleReady = true;
    if (session.profile.fastRotate)
        QueueForPanel(session.link, kCmdFastRotate);
    PauseMs(kAfterRecordMs);
}

void SendTestRecord(PanelSession& session, const char* head, const char* tail) {
    if (!session.link.testDisplay)
        return;
    char text[9];
    // The precisions cap the record at 3+5 characters plus the terminator, for example "ALT" and
    // "12000" give "ALT12000".
    std::snprintf(text, sizeof text, "%.3s%.5s", head, tail);
    QueueForPanel(session.link, text); // dropped when the queue is full
}

void SendResetToPanel(PanelSession& session) {
    // The reset goes only to a found panel. The caller then blocks for kResetDrainMs.
    if (!session.panelFound)
        return;
    QueueForPanel(session.link, kCmdReset);
    PauseMs(kResetDrainMs);
}

void StopLinkAndClosePort(PanelSession& session) {
    // The threads stop before the port they use is closed.
    StopLinkThreads(session.link);
    session.link.panelPort.Close();
}

void ClearCmdReply(PanelSession& session) {
    // cmdReply is emptied under cmdReplyLock.
    std::lock_guard<std::mutex> guard(session.link.cmdReplyLock);
    session.link.cmdReply[0] = '\0';
}

void DiscardLinkLeftovers(PanelSession& session) {
    // Empties both record queues as well as the command reply.
    session.link.rxQueue.Clear();
    session.link.txQueue.Clear();
    ClearCmdReply(session);
}

void ResetLinkState(PanelSession& session) {
    // Clears only the flags and the panel identity. The queues, cmdReply and the module binding
    // are left as they are, and stopLinks is cleared so the next search can start its threads.
    LinkContext& link = session.link;
    session.panelFound = false;
    session.moduleReady = false;
    link.moduleLoaded = false;
    link.testDisplay = false;
    link.showDspTraffic = false;
    link.stopLinks = false;
    link.repeatCount = 0;
    link.panelType[0] = '\0';
    link.panelVersion[0] = '\0';
}
