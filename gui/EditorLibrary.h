// What a plug-in library holds once for all its editors: the window-system
// connection shared while any editor is open (the registered window class),
// how many are open, the rectangle reported to hosts, the modifier code of
// the last press, and the file dialog's buffer. Each plug-in editor class
// owns one, as each effect class owns its EffectLibrary, so that several
// libraries linked into one binary keep apart.
#pragma once

#include <cstdint>
#include <memory>

#include "host/vst2.h"
#include "platform/Backend.h"

namespace ort::gui {

struct EditorLibrary {
    platform::BackendKind backend = platform::BackendKind::native;
    std::unique_ptr<platform::WindowSystem> windowSystem;
    int openEditors = 0;

    bool rectFilled = false;
    ERect rect{};

    // 0, or one of the codes in gui/ModifierCode.h.
    std::uint8_t modifierCode = 0;

    // Room for any path the system can open: Windows' dialog stays with its
    // classic limit, Linux paths go up to 4095 bytes.
#ifdef _WIN32
    static constexpr int kFileBufferSize = 256;
#else
    static constexpr int kFileBufferSize = 4096;
#endif
    char fileBuffer[kFileBufferSize] = {};
};

}  // namespace ort::gui
