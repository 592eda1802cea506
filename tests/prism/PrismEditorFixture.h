// An open Prism editor of either build, headless.
#pragma once

#include "plugins/prism/Prism.h"
#include "plugins/prism/PrismEditor.h"
#include "tests/support/PluginEditorFixture.h"

namespace ort::prism {

template <class Build>
using PrismEditorFixture = test::PluginEditorFixture<Prism, PrismEditor, Build>;
using test::Builds;

}  // namespace ort::prism
