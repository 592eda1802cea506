// The plug-ins through ort-host, as a user batch-processing sound runs them.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "ort_host_test.h"

namespace {

// One case per library: the path passed to ort-host, the product text its `info` must print, and
// settings as a flat argument list of "--set name=value" pairs that is appended to the host's
// command line unchanged.
struct Plugin {
    std::string library;
    std::string product;
    std::vector<std::string> settings;  // a state far from the defaults
};

// Lets googletest print a parameter by its product name in test output; two entries share "ORT
// PlugIn", so the two library paths are not told apart there.
std::ostream& operator<<(std::ostream& out, const Plugin& p) { return out << p.product; }

// Built on the first call as a function-local static and handed out by reference; `ValuesIn` at
// the bottom reads it when the suite is instantiated.
const std::vector<Plugin>& plugins() {
    static const std::vector<Plugin> list = {
        {kBankEffect, "ORT PlugIn", {"--set", "level=0.3", "--set", "tone=0.9"}},
        {ORT_BANK_TEST_STEREO, "ORT PlugIn", {"--set", "level=0.8"}},
        {ORT_PLUGIN_DIR "/stasis/Stasis.so", "ORT Stasis",
         {"--set", "loop=0.5", "--set", "pitch=0.6", "--set", "gain=0.9", "--set", "wet/dry=0.7"}},
        {ORT_PLUGIN_DIR "/stasis/StasisStereo.so", "ORT Stasis Stereo",
         {"--set", "stereo=0.2", "--set", "gain=0.8", "--set", "right=0.5"}},
        {ORT_PLUGIN_DIR "/echoes/Echoes.so", "ORT Echoes",
         {"--set", "nr of del=0.3", "--set", "feedback=0.4", "--set", "first=0.02", "--set", "wet/dry=0.6"}},
        {ORT_PLUGIN_DIR "/echoes/EchoesStereo.so", "ORT Echoes Stereo",
         {"--set", "last=0.1", "--set", "amp dis=0.3", "--set", "stereo=0.4"}},
        {ORT_PLUGIN_DIR "/prism/Prism.so", "ORT Prism",
         {"--set", "resonance=0.7", "--set", "mode=1", "--set", "loop=0.8"}},
        {ORT_PLUGIN_DIR "/prism/PrismStereo.so", "ORT Prism Stereo",
         {"--set", "left=0.4", "--set", "ran fr=0.3", "--set", "ran amp=0.5", "--set", "stereo=0.2"}},
        {ORT_PLUGIN_DIR "/transit/Transit.so", "ORT Transit",
         {"--set", "circ amp=0.7", "--set", "circ fre=0.6", "--set", "mov var=0.9", "--set", "volume=0.8"}},
        {ORT_PLUGIN_DIR "/transit/TransitStereo.so", "ORT Transit Stereo",
         {"--set", "circ amp=0.5", "--set", "dephasage=1", "--set", "separation=0.8"}},
    };
    return list;
}

class PluginRoundTrip : public OrtHostTest, public testing::WithParamInterface<Plugin> {
protected:
    // Every render uses the same input, manual clock and 0.5 s tail, so two outputs can differ
    // only through `extra`.
    RunResult render(const std::string& out, std::vector<std::string> extra) {
        std::vector<std::string> arguments = {"process", GetParam().library, "demo", out, "--clock", "manual",
                                              "--tail", "0.5"};
        // Extra options go after the fixed ones.
        arguments.insert(arguments.end(), extra.begin(), extra.end());
        return run(arguments);
    }
};

TEST_P(PluginRoundTrip, InfoNamesTheProduct) {
    const RunResult result = run({"info", GetParam().library});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    // The trailing newline makes the match exact: "product: ORT Stasis\n" does not occur inside
    // "product: ORT Stasis Stereo\n".
    EXPECT_NE(result.out.find("product: " + GetParam().product + "\n"), std::string::npos) << result.out;
    EXPECT_NE(result.out.find("programs: 5\n"), std::string::npos);
    EXPECT_NE(result.out.find("vendor: Ortolab\n"), std::string::npos);
}

TEST_P(PluginRoundTrip, RendersTheDemo) {
    const RunResult result = render("out.wav", {});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    const Audio out = readAudio(path("out.wav"));
    EXPECT_EQ(out.channels, 2);
    // 8 × 44100 = 352800 frames plus 22050 for the 0.5 s tail at 44.1 kHz, 374850 in all.
    EXPECT_EQ(out.frames(), 8u * 44100u + 22050u);
    float peak = 0.0f;
    for (float x : out.samples) peak = std::max(peak, std::fabs(x));
    // A peak above 0.01 shows the plugin produced sound; the bound of 4.0 rejects runaway output.
    EXPECT_GT(peak, 0.01f);
    EXPECT_LT(peak, 4.0f);
}

TEST_P(PluginRoundTrip, ASavedBankRendersLikeTheSettingsItHolds) {
    // `--bank` makes the saved chunk a whole bank, and the same flag tells `render` below to load
    // it as one.
    std::vector<std::string> save = {"save-chunk", GetParam().library, "state.bank", "--bank"};
    save.insert(save.end(), GetParam().settings.begin(), GetParam().settings.end());
    const RunResult saved = run(save);
    ASSERT_EQ(saved.exitCode, 0) << saved.err;
    ASSERT_EQ(render("direct.wav", GetParam().settings).exitCode, 0);
    const RunResult loaded = render("loaded.wav", {"--chunk", "state.bank", "--bank"});
    ASSERT_EQ(loaded.exitCode, 0) << loaded.err;
    ASSERT_EQ(render("plain.wav", {}).exitCode, 0);
    // Byte-identical files show that the chunk restores exactly the state the command-line
    // settings give.
    EXPECT_EQ(bytesOf("loaded.wav"), bytesOf("direct.wav"));
    // Without this check the equality above would also pass if the settings had no effect at all.
    EXPECT_NE(bytesOf("plain.wav"), bytesOf("direct.wav"));
}

// One instance of every test per entry of the list.
INSTANTIATE_TEST_SUITE_P(AllPlugins, PluginRoundTrip, testing::ValuesIn(plugins()));

}  // namespace
