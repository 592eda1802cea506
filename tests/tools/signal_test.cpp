// ort-host renders into a temporary file beside OUT and renames it when
// done; a signal that ends the render first removes the temporary file.
#include <signal.h>
#include <sys/resource.h>

#include "ort_host_test.h"

namespace {

// A file-size limit ends the render with SIGXFSZ once the temporary output
// outgrows it (the input is written before the limit is set; ort-host
// inherits it and the test process gets its own back).
TEST_F(OrtHostTest, AFileSizeLimitEndsTheRenderAndRemovesTheTemporaryOutput) {
    writeAudio(path("in.wav"), rampInput(100000, 44100));  // 400 kB of float output
    const std::set<std::string> before = filesInWorkDirectory();
    rlimit size{};
    rlimit core{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &size), 0);
    ASSERT_EQ(getrlimit(RLIMIT_CORE, &core), 0);
    rlimit smallSize = size;
    smallSize.rlim_cur = 64 * 1024;
    rlimit noCore = core;
    noCore.rlim_cur = 0;  // no core file in the work directory either
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &smallSize), 0);
    ASSERT_EQ(setrlimit(RLIMIT_CORE, &noCore), 0);
    const RunResult result = run({"process", kMonoEffect, "in.wav", "out.wav"});
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &size), 0);
    ASSERT_EQ(setrlimit(RLIMIT_CORE, &core), 0);
    EXPECT_EQ(result.signal, SIGXFSZ) << result.err;
    EXPECT_EQ(filesInWorkDirectory(), before);
}

}  // namespace
