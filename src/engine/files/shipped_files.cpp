/*
 * Reads a shipped file whole, and turns a failed read or senseless content into a fatal_error that
 * carries the path.
 */
#include "engine/files/shipped_files.h"

#include "engine/core/error.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

namespace brindlecart {

std::string shipped_files::read(std::string_view name) const
{
    const std::string path = path_of(name);
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), std::fclose);
    std::string bytes;
    char block[1 << 14];
    // A file that did not open counts as zero bytes, which ends the loop at once.
    while (const std::size_t count = file ? std::fread(block, 1, sizeof block, file.get()) : 0)
        bytes.append(block, count);
    // fread stops short both at the end and on an error; ferror tells them apart, so an empty file
    // gives an empty string.
    if (!file || std::ferror(file.get()) != 0)
        throw fatal_error("cannot read " + path + ": " + std::strerror(errno));
    return bytes;
}

void shipped_files::report_damaged(std::string_view name, std::string_view reason) const
{
    throw fatal_error(path_of(name) + " is damaged: " + std::string(reason));
}

} // namespace brindlecart
