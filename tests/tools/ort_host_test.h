// Each test runs ort-host in a fresh directory of its own.
#pragma once

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "ort_host_run.h"
#include "wav_io.h"

class OrtHostTest : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    RunResult run(const std::vector<std::string>& arguments) const;
    std::string path(const std::string& name) const { return work_ + "/" + name; }
    std::set<std::string> filesInWorkDirectory() const;
    std::vector<char> bytesOf(const std::string& name) const;
    void writeBytes(const std::string& name, const std::vector<char>& bytes) const;

    // Mono ramp in steps of 1/64 from -50/64: every value and every product
    // with the gains used below is exact in float.
    static Audio rampInput(std::size_t frames, int sampleRate, int channels = 1);

    std::string root_;
    std::string work_;
};

// Paths of the built libraries, in the form the command line takes.
inline const std::string kMonoEffect = ORT_TEST_EFFECT_MONO;
inline const std::string kStereoEffect = ORT_TEST_EFFECT_STEREO;
inline const std::string kPlainEffect = ORT_FIXTURE_PLAIN;
inline const std::string kBankEffect = ORT_BANK_TEST_MONO;
