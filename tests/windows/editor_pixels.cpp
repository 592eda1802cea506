// editor_pixels A.png B.ppm: compares an editor picture rendered headless
// on Linux (PNG) with one captured from a window under Wine (binary PPM).
// Exit 0 when both have the same size and every pixel is identical.
#include <png.h>

#include <cstdint>
#include <cstdio>
#include <vector>

namespace {

// Both readers leave a picture in this form: width*height pixels in rows from the top, each packed
// as 0x00RRGGBB, so equal colours compare as equal integers.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> rgb;  // 0x00RRGGBB
};

bool readPng(const char* path, Picture& picture) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path)) return false;
    // The simplified libpng API converts whatever the file holds to three bytes per pixel; a row
    // stride of 0 means the rows are packed back to back.
    image.format = PNG_FORMAT_RGB;
    std::vector<unsigned char> bytes(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, bytes.data(), 0, nullptr)) return false;
    picture.width = static_cast<int>(image.width);
    picture.height = static_cast<int>(image.height);
    for (std::size_t i = 0; i + 2 < bytes.size(); i += 3)
        picture.rgb.push_back(std::uint32_t{bytes[i]} << 16 | std::uint32_t{bytes[i + 1]} << 8 | bytes[i + 2]);
    return true;
}

bool readPpm(const char* path, Picture& picture) {
    FILE* file = std::fopen(path, "rb");
    if (!file) return false;
    int maximum = 0;
    // The %d conversions skip any whitespace, so spaces or line breaks in the header both work.
    // Only a maximum of 255 is accepted, and fgetc eats the single whitespace byte before the
    // pixels.
    const bool header = std::fscanf(file, "P6 %d %d %d", &picture.width, &picture.height, &maximum) == 3 &&
                        maximum == 255 && std::fgetc(file) != EOF;
    const std::size_t count = header ? static_cast<std::size_t>(picture.width) * picture.height : 0;
    std::vector<unsigned char> bytes(count * 3);
    const bool complete = header && std::fread(bytes.data(), 1, bytes.size(), file) == bytes.size();
    std::fclose(file);
    // On a short read the missing pixels stay zero, but the function still returns false and main
    // exits 2.
    for (std::size_t i = 0; i < count; ++i)
        picture.rgb.push_back(std::uint32_t{bytes[3 * i]} << 16 | std::uint32_t{bytes[3 * i + 1]} << 8 |
                              bytes[3 * i + 2]);
    return complete;
}

}  // namespace

int main(int argc, char** argv) {
    Picture linux, windows;
    if (argc != 3 || !readPng(argv[1], linux) || !readPpm(argv[2], windows)) {
        std::fprintf(stderr, "usage: editor_pixels A.png B.ppm (both readable)\n");
        return 2;
    }
    if (linux.width != windows.width || linux.height != windows.height) {
        std::printf("%dx%d against %dx%d\n", linux.width, linux.height, windows.width, windows.height);
        return 1;
    }
    std::size_t differing = 0;
    std::size_t first = 0;
    // The scan runs from the end down, so first ends as the lowest differing index, which is the
    // first in reading order. For width 100, index 250 is reported as 50,2.
    for (std::size_t i = linux.rgb.size(); i-- > 0;) {
        if (linux.rgb[i] == windows.rgb[i]) continue;
        ++differing;
        first = i;
    }
    std::printf("%dx%d, %zu pixels differ", linux.width, linux.height, differing);
    if (differing > 0)
        std::printf(" (first at %zu,%zu: %06X against %06X)", first % linux.width, first / linux.width,
                    static_cast<unsigned>(linux.rgb[first]), static_cast<unsigned>(windows.rgb[first]));
    std::printf("\n");
    return differing == 0 ? 0 : 1;
}
