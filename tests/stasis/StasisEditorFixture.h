// An open Stasis editor of either build, headless.
#pragma once

#include "plugins/stasis/Stasis.h"
#include "plugins/stasis/StasisEditor.h"
#include "plugins/stasis/StasisLayout.h"
#include "tests/support/PluginEditorFixture.h"

namespace ort::stasis {

template <class Build>
class StasisEditorFixture : public test::PluginEditorFixture<Stasis, StasisEditor, Build> {
protected:
    const gfx::Surface& background() { return *stasisBitmap(115); }
};
using test::Builds;

}  // namespace ort::stasis
