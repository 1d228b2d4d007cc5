// Key-map files for the module tests: images written to real files in the working
// directory, and raw byte patterns of any length.
#pragma once

#include "keymap_image.h"

#include <cstdio>
#include <string>
#include <vector>

// Writes size bytes of image (all of the unit's size when size is npos) to path.
inline bool WriteKeyMapFile(const std::string& path, const KeyMapImage& image,
                            std::size_t size = std::string::npos) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr)
        return false;
    const std::size_t n = size == std::string::npos ? image.Size() : size;
    const bool ok = std::fwrite(image.Bytes(), 1, n, file) == n;
    return std::fclose(file) == 0 && ok;
}

// Writes bytes to path.
inline bool WriteBytesFile(const std::string& path, const std::vector<unsigned char>& bytes) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr)
        return false;
    const bool ok =
        bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    return std::fclose(file) == 0 && ok;
}
