// An open Echoes editor of either build, headless.
#pragma once

#include "plugins/echoes/EchoEditor.h"
#include "plugins/echoes/Echoes.h"
#include "tests/support/PluginEditorFixture.h"

namespace ort::echoes {

template <class Build>
using EchoEditorFixture = test::PluginEditorFixture<Echoes, EchoEditor, Build>;
using test::Builds;

}  // namespace ort::echoes
