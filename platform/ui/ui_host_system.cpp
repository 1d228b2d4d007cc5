// Host backend of the framework's free functions: message boxes and file dialogs answered
// from queues and logged, string resources from a table the tests fill, and a count of
// common-control initialisations.
#include "ui_host_impl.h"

#include <cstring>

namespace {
// All under HostLock().
std::vector<UiFakeMessageBox> gBoxes;
// Answers queued by UiFakeQueueMessageBoxAnswer, each used up by one UiMessageBox in order; once
// the queue is empty, boxes get DefaultAnswer.
std::deque<int> gBoxAnswers;
std::vector<UiFakeFileDialog> gFileDialogs;
// Queued file-dialog answers: first says whether a file was chosen, second is the path copied
// back. An empty queue answers "not chosen".
std::deque<std::pair<bool, std::string>> gFileAnswers;
// Keyed by module and id, so the same id in two modules keeps two separate texts.
std::map<std::pair<UiModule, int>, std::string> gStrings;
int gCommonControlsInits = 0;
std::vector<UiFakeWindowClass> gClasses;

// With no queued answer, a Yes/No box is answered Yes and every other button set is answered OK.
int DefaultAnswer(UiButtons buttons) {
    return buttons == UiButtons::YesNo ? kIdYes : kIdOk;
}

// A filter in the system's form ("a\0b\0\0") as "a|b".
std::string JoinFilter(const char* filter) {
    std::string joined;
    // Each piece ends at its zero and the next starts just past it; the empty piece made by the
    // closing double zero ends the loop. A null filter yields an empty string. Example:
    // "Text\0*.txt\0\0" becomes "Text|*.txt".
    for (const char* p = filter; p && *p; p += std::strlen(p) + 1) {
        if (!joined.empty())
            joined += '|';
        joined += p;
    }
    return joined;
}

bool FileDialog(bool save, const char* filter, const char* title, const char* defaultExt,
                char* path, int pathSize, unsigned options) {
    // Without a usable buffer the dialog is neither logged nor answered, so no queued answer is
    // used up.
    if (!path || pathSize <= 0)
        return false;
    std::pair<bool, std::string> answer{false, std::string()};
    {
        std::lock_guard<std::mutex> guard(HostLock());
        // The buffer holds the initial name; strnlen keeps the read within pathSize even if the
        // buffer has no zero.
        std::string initial(path, strnlen(path, static_cast<std::size_t>(pathSize)));
        gFileDialogs.push_back(UiFakeFileDialog{save, JoinFilter(filter), title ? title : "",
                                                defaultExt ? defaultExt : "", initial, options});
        if (!gFileAnswers.empty()) {
            answer = gFileAnswers.front();
            gFileAnswers.pop_front();
        }
        // Wakes every waiter on HostWake; each waiter checks its own condition again.
        HostWake().notify_all();
    }
    // A cancelled answer leaves path as the caller gave it; a chosen one overwrites it, cut to
    // pathSize - 1 characters.
    if (!answer.first)
        return false;
    CopyOut(answer.second, path, pathSize);
    return true;
}
} // namespace

// Records the class for UiFakeRegisteredClasses and always reports success; a null name is stored
// as empty.
bool UiRegisterDialogClass(const char* className, int bigIconId, int smallIconId, UiModule module) {
    std::lock_guard<std::mutex> guard(HostLock());
    gClasses.push_back(
        UiFakeWindowClass{className ? className : "", bigIconId, smallIconId, module});
    return true;
}

std::vector<UiFakeWindowClass> UiFakeRegisteredClasses() {
    std::lock_guard<std::mutex> guard(HostLock());
    return gClasses;
}

void UiInitCommonControls() {
    std::lock_guard<std::mutex> guard(HostLock());
    ++gCommonControlsInits;
}

int UiFakeCommonControlsInitCount() {
    std::lock_guard<std::mutex> guard(HostLock());
    return gCommonControlsInits;
}

int UiLoadString(int id, char* buffer, int size, UiModule module) {
    std::lock_guard<std::mutex> guard(HostLock());
    auto it = gStrings.find({module, id});
    // An id never set for this module reads as empty, so the call returns 0 and leaves an empty
    // string when the buffer has room.
    return CopyOut(it == gStrings.end() ? std::string() : it->second, buffer, size);
}

void UiFakeSetString(int id, const char* text, UiModule module) {
    std::lock_guard<std::mutex> guard(HostLock());
    // Setting the same id again replaces the text; null is stored as empty.
    gStrings[{module, id}] = text ? text : "";
}

int UiMessageBox(CUiDialog* owner, const char* text, const char* caption, UiIcon icon,
                 UiButtons buttons) {
    std::lock_guard<std::mutex> guard(HostLock());
    // The answer is chosen before logging, so the log entry records the value this call returns.
    int answer = DefaultAnswer(buttons);
    if (!gBoxAnswers.empty()) {
        answer = gBoxAnswers.front();
        gBoxAnswers.pop_front();
    }
    // Logged with the owner's template id, or 0 when there is no owner or it has no Impl.
    int ownerTemplate = owner && owner->impl() ? owner->impl()->templateId : 0;
    gBoxes.push_back(UiFakeMessageBox{text ? text : "", caption ? caption : "", icon, buttons,
                                      ownerTemplate, answer});
    HostWake().notify_all();
    return answer;
}

std::vector<UiFakeMessageBox> UiFakeMessageBoxes() {
    std::lock_guard<std::mutex> guard(HostLock());
    return gBoxes;
}

void UiFakeClearMessageBoxes() {
    std::lock_guard<std::mutex> guard(HostLock());
    gBoxes.clear();
}

// True once at least count boxes are in the log, including ones logged before this call; false if
// timeoutMs passes first.
bool UiFakeWaitForMessageBoxes(std::size_t count, int timeoutMs) {
    std::unique_lock<std::mutex> lock(HostLock());
    return HostWake().wait_for(lock, std::chrono::milliseconds(timeoutMs),
                               [count] { return gBoxes.size() >= count; });
}

void UiFakeQueueMessageBoxAnswer(int answer) {
    std::lock_guard<std::mutex> guard(HostLock());
    gBoxAnswers.push_back(answer);
}

bool UiOpenFileDialog(const char* filter, const char* title, const char* defaultExt, char* path,
                      int pathSize, unsigned options, CUiDialog*) {
    return FileDialog(false, filter, title, defaultExt, path, pathSize, options);
}

bool UiSaveFileDialog(const char* filter, const char* title, const char* defaultExt, char* path,
                      int pathSize, unsigned options, CUiDialog*) {
    return FileDialog(true, filter, title, defaultExt, path, pathSize, options);
}

std::vector<UiFakeFileDialog> UiFakeFileDialogs() {
    std::lock_guard<std::mutex> guard(HostLock());
    return gFileDialogs;
}

void UiFakeQueueFileDialogAnswer(bool chosen, const char* path) {
    std::lock_guard<std::mutex> guard(HostLock());
    gFileAnswers.emplace_back(chosen, path ? path : "");
}

// Clears every table in this file, registered classes and the common-control count included.
void HostResetSystem() {
    std::lock_guard<std::mutex> guard(HostLock());
    gBoxes.clear();
    gBoxAnswers.clear();
    gFileDialogs.clear();
    gFileAnswers.clear();
    gStrings.clear();
    gCommonControlsInits = 0;
    gClasses.clear();
}
