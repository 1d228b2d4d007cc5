// Reads the dialogs of a mapper's resource script for host tests (see rc_script.h).
#include "rc_script.h"

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace {

// Strips spaces, tabs and carriage returns from both ends. An all-blank string gives an empty one,
// because b is npos then. For example, "  IDOK \r" gives "IDOK".
std::string Trim(const std::string& s) {
    std::size_t b = s.find_first_not_of(" \t\r");
    std::size_t e = s.find_last_not_of(" \t\r");
    return b == std::string::npos ? std::string() : s.substr(b, e - b + 1);
}

// Splits a statement's arguments at the commas outside double quotes.
std::vector<std::string> SplitArgs(const std::string& s) {
    // A double quote flips quoted, so commas inside a text stay in the current argument and the
    // quotes themselves are kept. The piece after the last comma is pushed after the loop, so an
    // empty input still gives one empty argument. For example, `"OK",IDOK,10` gives `"OK"`, `IDOK`
    // and `10`.
    std::vector<std::string> out;
    std::string cur;
    bool quoted = false;
    for (char c : s) {
        if (c == '"')
            quoted = !quoted;
        if (c == ',' && !quoted) {
            out.push_back(Trim(cur));
            cur.clear();
        } else {
            cur += c;
        }
    }
    out.push_back(Trim(cur));
    return out;
}

// A quoted text without its quotes and with \n and "" undone; the text itself otherwise.
std::string Unquote(const std::string& s) {
    if (s.size() < 2 || s.front() != '"' || s.back() != '"')
        return s;
    std::string out;
    for (std::size_t i = 1; i + 1 < s.size(); ++i) {
        // A backslash-n pair becomes a newline only when it lies before the closing quote. For
        // example, `"a\nb"` gives a, a newline and b.
        if (s[i] == '\\' && i + 2 < s.size() && s[i + 1] == 'n') {
            out += '\n';
            ++i;
        } else {
            out += s[i];
        }
    }
    return out;
}

// Fills one RcScript. names_ maps symbolic ids to numbers and starts with IDOK, IDCANCEL and
// IDC_STATIC; the -1 of IDC_STATIC makes Add skip such controls. Headers must be read before the
// script, or its names fail to resolve.
class Reader {
  public:
    explicit Reader(RcScript& out) : out_(out) {
        names_["IDOK"] = 1;
        names_["IDCANCEL"] = 2;
        names_["IDC_STATIC"] = -1;
    }

    void ReadHeader(const std::string& path) {
        std::ifstream in(path);
        // When the header cannot be opened, the error is recorded and the loop below reads nothing
        // from the failed stream.
        if (!in)
            Fail("cannot open " + path);
        std::string line;
        while (std::getline(in, line)) {
            std::istringstream words(line);
            std::string hash, name, value;
            words >> hash >> name >> value;
            // Only numeric values are taken, as atoi reads them. A name defined again later
            // overwrites the earlier number.
            if (hash == "#define" && !value.empty() &&
                (std::isdigit(static_cast<unsigned char>(value[0])) || value[0] == '-'))
                names_[name] = std::atoi(value.c_str());
        }
    }

    void ReadScript(const std::string& path) {
        std::ifstream in(path);
        if (!in) {
            Fail("cannot open " + path);
            return;
        }
        std::string line, statement;
        RcDialog* dialog = nullptr;
        bool inBody = false;
        while (std::getline(in, line)) {
            std::string t = Trim(line);
            // A "#define" in the script itself feeds only the text defines, never names_, so
            // control ids must come from the headers.
            if (t.rfind("#define ", 0) == 0) {
                ReadDefine(t);
                continue;
            }
            if (t.empty() || t.rfind("//", 0) == 0 || t[0] == '#')
                continue;
            // A statement may go on over lines that end with "|" or ",".
            statement += (statement.empty() ? "" : " ") + t;
            // The statement is handled only once a line ends with neither "|" nor ",". The pieces
            // are joined with one space.
            if (t.back() == '|' || t.back() == ',')
                continue;
            t = statement;
            statement.clear();
            std::istringstream words(t);
            std::string first, second;
            words >> first >> second;
            // The template id indexes dialogs, so a second dialog with the same id reuses the
            // entry and appends its controls to the ones already there.
            if (second == "DIALOGEX" || second == "DIALOG") {
                int id = Resolve(first);
                dialog = &out_.dialogs[id];
                dialog->id = id;
                inBody = false;
            } else if (dialog != nullptr && !inBody && first == "CAPTION") {
                dialog->caption = Unquote(Trim(t.substr(first.size())));
            } else if (dialog != nullptr && first == "BEGIN") {
                inBody = true;
            } else if (dialog != nullptr && first == "END") {
                dialog = nullptr;
                inBody = false;
            } else if (dialog != nullptr && inBody) {
                ReadControl(*dialog, first, SplitArgs(Trim(t.substr(first.size()))));
            }
        }
    }

  private:
    // Only a value starting with a quote is kept. A numeric define in the script is dropped here.
    void ReadDefine(const std::string& line) {
        std::istringstream words(line);
        std::string hash, name;
        words >> hash >> name;
        std::string value;
        std::getline(words, value);
        value = Trim(value);
        if (!value.empty() && value.front() == '"')
            out_.defines[name] = Unquote(value);
    }

    // An unknown name records the error and gives 0, so reading goes on and only the first failure
    // is reported.
    int Resolve(const std::string& token) {
        if (!token.empty() &&
            (std::isdigit(static_cast<unsigned char>(token[0])) || token[0] == '-'))
            return std::atoi(token.c_str());
        // "NAME + n", as the scripts never write it, is not read.
        auto it = names_.find(token);
        if (it == names_.end()) {
            Fail("unknown id " + token);
            return 0;
        }
        return it->second;
    }

    void ReadControl(RcDialog& dialog, const std::string& kind,
                     const std::vector<std::string>& args) {
        // All arguments are joined into flags, so a style name such as WS_DISABLED or CHECKBOX is
        // found in whichever argument holds it.
        std::string flags;
        for (const std::string& a : args)
            flags += a + " ";
        if (kind == "PUSHBUTTON" || kind == "DEFPUSHBUTTON") {
            // PUSHBUTTON takes text then id, and EDITTEXT takes its id first. at() throws when a
            // statement has fewer arguments.
            Add(dialog, args.at(1),
                kind == "PUSHBUTTON" ? UiFakeControlKind::PushButton
                                     : UiFakeControlKind::DefPushButton,
                Unquote(args.at(0)), flags);
        } else if (kind == "EDITTEXT") {
            Add(dialog, args.at(0), UiFakeControlKind::Edit, "", flags);
        } else if (kind == "CONTROL") {
            // A CONTROL needs text, id, class and style, with the class "Button". "CHECKBOX"
            // matches both BS_CHECKBOX and BS_AUTOCHECKBOX.
            if (args.size() < 4 || Unquote(args.at(2)) != "Button")
                return; // pictures and other statics carry no id
            const bool check = flags.find("CHECKBOX") != std::string::npos;
            Add(dialog, args.at(1),
                check ? UiFakeControlKind::CheckBox : UiFakeControlKind::PushButton,
                Unquote(args.at(0)), flags);
        }
    }

    void Add(RcDialog& dialog, const std::string& idToken, UiFakeControlKind kind,
             const std::string& text, const std::string& flags) {
        const int id = Resolve(idToken);
        if (id == -1)
            return;
        // A control starts enabled unless WS_DISABLED appears anywhere in its arguments.
        dialog.controls.push_back(
            RcControl{id, kind, text, flags.find("WS_DISABLED") == std::string::npos});
    }

    void Fail(const std::string& what) {
        // Keeps only the first error.
        if (out_.error.empty())
            out_.error = what;
    }

    RcScript& out_;
    std::map<std::string, int> names_;
};

} // namespace

const RcControl* RcDialog::Find(int controlId) const {
    // Returns the first control with the id, searching in script order.
    for (const RcControl& c : controls)
        if (c.id == controlId)
            return &c;
    return nullptr;
}

RcScript RcReadScript(const std::string& script, const std::vector<std::string>& headers) {
    RcScript out;
    Reader reader(out);
    // Headers are read in the given order, so a later header wins on a duplicate name.
    for (const std::string& h : headers)
        reader.ReadHeader(h);
    reader.ReadScript(script);
    return out;
}

void RcDeclareTemplates(const RcScript& script) {
    for (const auto& [id, dialog] : script.dialogs) {
        UiFakeTemplate decl;
        for (const RcControl& c : dialog.controls)
            decl.controls.push_back(UiFakeControlDecl{c.id, c.kind, c.text.c_str(), c.enabled});
        UiFakeSetTemplate(id, decl);
    }
}
