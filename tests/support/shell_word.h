// ShellWord: one word of a /bin/sh command line that the shell reads back as the given text,
// whatever it holds (spaces in a folder's name, quotes, '$', '*'). Tests that run a program
// through std::system quote every path and argument with it.
#pragma once

#include <string>

// The text in single quotes, inside which the shell takes every character as it is; a
// single quote itself ends the quoted part, is given escaped and a new quoted part begins.
inline std::string ShellWord(const std::string& text) {
    std::string word = "'";
    for (char c : text) {
        if (c == '\'')
            word += "'\\''";
        else
            word += c;
    }
    return word + "'";
}
