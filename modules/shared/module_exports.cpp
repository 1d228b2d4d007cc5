// The bodies of a module's exports (module_exports.h).
#include "module_exports.h"

bool RunModuleStart(ModuleStartFunction start, bool& moduleReady, const char* keyMap1,
                    const char* keyMap2, std::int32_t sleepTimeMs, bool fastRotate) {
    try {
        // Whatever start throws is caught here, so no exception crosses the library boundary; the
        // export then returns false and the module's ready flag is cleared.
        return start(keyMap1, keyMap2, sleepTimeMs, fastRotate);
    } catch (...) {
        moduleReady = false;
        return false;
    }
}

void RunModuleDispatch(ModuleDispatchFunction dispatch, PanelRecord* record) {
    if (record == nullptr)
        return;
    try {
        dispatch(*record);
    } catch (...) {
        // A dispatch that throws partway may have filled part of the record, so the record is
        // emptied instead.
        RecordClear(*record);
    }
}

void RunModuleClose(ModuleCloseFunction close) {
    try {
        if (close != nullptr)
            close();
    } catch (...) {
    }
}

void RunModuleText(ModuleTextFunction handle, char* text) {
    if (text == nullptr)
        return;
    try {
        if (handle != nullptr)
            handle(text);
    } catch (...) {
        // text was checked non-null above, so a throwing handler can always leave it empty.
        text[0] = '\0';
    }
}

void EmptyText(char* text) {
    // It assumes text is non-null, because RunModuleText checks that before calling a handler.
    text[0] = '\0';
}
