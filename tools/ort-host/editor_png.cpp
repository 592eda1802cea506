/*
 * Converts 0x00RRGGBB pixels into rows of 8-bit RGB bytes and encodes them with libpng into a
 * PendingFile, which is committed only once the encoder has finished. Bytes leave through a custom
 * write callback that keeps the file's own error text. Any libpng failure longjmps back into
 * encode, which returns false, and writeEditorPng turns that into a ToolError with the best
 * message at hand.
 */
#include "editor_png.h"

#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <exception>

#include "pending_file.h"
#include "tool_error.h"

namespace {

// libpng reports through longjmp; everything the jump skips is plain data
// owned outside the writing function.
struct PngTarget {
    PendingFile* file;
    std::string failure;  // the writer's own message, which libpng cannot carry
};

// A C++ exception must not cross libpng's C frames, so it is caught here and turned into
// png_error, which jumps back to encode's setjmp.
void writeBytes(png_structp png, png_bytep data, png_size_t size) {
    auto* target = static_cast<PngTarget*>(png_get_io_ptr(png));
    try {
        target->file->writeAll(data, size);
    } catch (const std::exception& error) {
        target->failure = error.what();
    }
    if (!target->failure.empty()) png_error(png, "write failed");
}

// There is no flushing; the file is finished only by commit.
void flushNothing(png_structp) {}

bool encode(PngTarget& target, int width, int height, const std::vector<std::vector<png_byte>>& rows) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    // The jump lands here, and the structs are destroyed with info passed only when it was
    // created.
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, info ? &info : nullptr);
        return false;
    }
    png_set_write_fn(png, &target, writeBytes, flushNothing);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8, PNG_COLOR_TYPE_RGB,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (const auto& row : rows) png_write_row(png, row.data());
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return true;
}

}  // namespace

void writeEditorPng(const std::string& path, int width, int height, const std::vector<std::uint32_t>& pixels,
                    bool overwrite) {
    if (width <= 0 || height <= 0 || pixels.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height))
        throw ToolError("the editor has no pixels to write");
    std::vector<std::vector<png_byte>> rows(static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y) {
        auto& row = rows[static_cast<std::size_t>(y)];
        row.resize(static_cast<std::size_t>(width) * 3);
        for (int x = 0; x < width; ++x) {
            // For example, 0x00336699 gives the bytes 0x33, 0x66 and 0x99; the top byte is
            // ignored.
            const std::uint32_t p = pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + x];
            row[3 * x] = static_cast<png_byte>((p >> 16) & 0xFF);
            row[3 * x + 1] = static_cast<png_byte>((p >> 8) & 0xFF);
            row[3 * x + 2] = static_cast<png_byte>(p & 0xFF);
        }
    }
    // The file is opened only after the size check and conversion, so a wrong pixel count throws
    // before the path is touched.
    PendingFile file(path, overwrite);
    PngTarget target{&file, {}};
    if (!encode(target, width, height, rows))
        throw ToolError(target.failure.empty() ? "cannot encode the editor's pixels as PNG" : target.failure);
    file.commit();
}
