// The words of the X-Plane stand-in's command lines, and the quoting of its reports.
//
// A line is split at blanks; a word may be written in double quotes to hold blanks, with
// \" and \\ inside standing for " and \. Portable, so the host tests check it.
#pragma once

#include <string>
#include <vector>

// Splits line into its words, quotes removed. False with a short reason in *error when a
// quoted word is not closed or runs into the next word.
bool XplaneStandinSplit(const std::string& line, std::vector<std::string>* words,
                        std::string* error);

// text in double quotes, with " and \ escaped as the command lines write them.
std::string XplaneStandinQuote(const std::string& text);

// A whole decimal (or 0x-hex) integer within the range of int; false for anything else.
bool XplaneStandinInt(const std::string& word, int* value);
// A whole decimal number as a finite float; false for anything else.
bool XplaneStandinFloat(const std::string& word, float* value);
