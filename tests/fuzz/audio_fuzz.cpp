// ort-host's audio input: hostile sound files given to `ort-host process`
// with one of the deliverables, as a user would run it. Inputs grow from
// small files in every container and sample format the seed corpus holds.
// ort-host must end with 0 and a readable float WAV of finite samples as
// long as the input, or with 2, one error line on stderr (after any
// warnings) and nothing left behind; a crash, a sanitizer report (another
// exit code), a hang or a stray file fails the run.
//
//   audio_fuzz --corpus DIR [--seconds S | --iterations N] [--seed X]
//   audio_fuzz --write-seeds DIR    writes the corpus with libsndfile
#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sndfile.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "tests/fuzz/FuzzSupport.h"

using namespace ort::fuzz;

namespace {

struct SeedFormat {
    const char* name;
    int format;
    int channels;
    int rate;
};

const SeedFormat kSeedFormats[] = {
    {"pcm16-mono.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 1, 44100},
    {"pcm24-stereo.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_24, 2, 48000},
    {"u8-mono.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_U8, 1, 22050},
    {"float-stereo.wav", SF_FORMAT_WAV | SF_FORMAT_FLOAT, 2, 44100},
    {"double-mono.wav", SF_FORMAT_WAV | SF_FORMAT_DOUBLE, 1, 96000},
    {"float-stereo.wavex", SF_FORMAT_WAVEX | SF_FORMAT_FLOAT, 2, 44100},
    {"pcm16-stereo.aiff", SF_FORMAT_AIFF | SF_FORMAT_PCM_16, 2, 44100},
    {"float-mono.au", SF_FORMAT_AU | SF_FORMAT_FLOAT, 1, 8000},
    {"pcm32-mono.w64", SF_FORMAT_W64 | SF_FORMAT_PCM_32, 1, 44100},
    {"pcm16-stereo.caf", SF_FORMAT_CAF | SF_FORMAT_PCM_16, 2, 32000},
    {"pcm16-mono.flac", SF_FORMAT_FLAC | SF_FORMAT_PCM_16, 1, 44100},
    {"ulaw-mono.wav", SF_FORMAT_WAV | SF_FORMAT_ULAW, 1, 8000},
    {"ima-adpcm-mono.wav", SF_FORMAT_WAV | SF_FORMAT_IMA_ADPCM, 1, 11025},
};

// 64 frames of a tone with a step, which every format holds.
int writeSeeds(const std::string& directory) {
    int written = 0;
    for (const SeedFormat& seed : kSeedFormats) {
        SF_INFO info{};
        info.format = seed.format;
        info.channels = seed.channels;
        info.samplerate = seed.rate;
        const std::string path = directory + "/" + seed.name;
        SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
        if (!file) {
            std::fprintf(stderr, "%s: %s\n", seed.name, sf_strerror(nullptr));
            continue;
        }
        float frames[64 * 2];
        for (int i = 0; i < 64 * seed.channels; ++i)
            frames[i] = (i < 64 ? 0.5f : -0.25f) * std::sin(0.3f * static_cast<float>(i));
        sf_writef_float(file, frames, 64);
        written += sf_close(file) == 0;
    }
    std::printf("%d seeds written to %s\n", written, directory.c_str());
    return 0;
}

struct Outcome {
    bool exited = false;
    int code = -1;
    int signal = 0;
    bool hung = false;
};

// ort-host in `work`, its output streams in `capture`; killed after 30 s.
Outcome runOrtHost(const std::vector<std::string>& arguments, const std::string& work, const std::string& capture) {
    std::vector<char*> argv{const_cast<char*>(ORT_HOST_BINARY)};
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        const int out = open((capture + "/stdout").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int err = open((capture + "/stderr").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (out < 0 || err < 0 || dup2(out, 1) < 0 || dup2(err, 2) < 0 || chdir(work.c_str()) != 0) _exit(127);
        execv(argv[0], argv.data());
        _exit(127);
    }
    Outcome outcome;
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    int status = 0;
    while (waitpid(child, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > end) {
            kill(child, SIGKILL);
            waitpid(child, &status, 0);
            outcome.hung = true;
            return outcome;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    outcome.exited = WIFEXITED(status);
    outcome.code = outcome.exited ? WEXITSTATUS(status) : -1;
    outcome.signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
    return outcome;
}

std::vector<std::string> filesIn(const std::string& directory) {
    std::vector<std::string> names;
    if (DIR* dir = opendir(directory.c_str())) {
        while (const dirent* entry = readdir(dir))
            if (std::string(entry->d_name) != "." && std::string(entry->d_name) != "..") names.push_back(entry->d_name);
        closedir(dir);
    }
    return names;
}

// The frames ort-host should render: what libsndfile finds in the input.
sf_count_t inputFrames(const std::string& path) {
    SF_INFO info{};
    SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
    if (!file) return -1;
    sf_close(file);
    return info.frames;
}

// Empty when the output is a float WAV of `frames` finite frames.
std::string checkOutput(const std::string& path, sf_count_t frames) {
    SF_INFO info{};
    SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
    if (!file) return "the output cannot be read";
    std::vector<float> samples(static_cast<std::size_t>(info.frames) * static_cast<std::size_t>(info.channels));
    const sf_count_t got = sf_readf_float(file, samples.data(), info.frames);
    sf_close(file);
    if (got != info.frames) return "the output ends early";
    if (frames >= 0 && info.frames != frames)
        return "the output has " + std::to_string(info.frames) + " frames for " + std::to_string(frames);
    for (std::size_t i = 0; i < samples.size(); ++i)
        if (!std::isfinite(samples[i])) return "output sample " + std::to_string(i) + " is not finite";
    return "";
}

// Warnings (a file cut short) may come first; then the one line saying why.
bool oneErrorLine(const std::string& err) {
    std::size_t start = 0;
    for (std::size_t end; (end = err.find('\n', start)) != std::string::npos; start = end + 1) {
        const std::string line = err.substr(start, end - start);
        const bool last = end + 1 == err.size();
        if (line.compare(0, 10, "ort-host: ") != 0) return false;
        if (!last && line.compare(0, 19, "ort-host: warning: ") != 0) return false;
        if (last) return line.compare(0, 19, "ort-host: warning: ") != 0;
    }
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    const Options options = parseOptions(argc, argv);
    if (!options.writeSeeds.empty()) return writeSeeds(options.writeSeeds);
    const std::vector<Seed> corpus = readSeeds(options.corpus);
    Run run("audio", options);
    if (corpus.empty()) run.fail("no seeds in " + options.corpus);
    Rng rng(options.seed);
    char pattern[] = "/tmp/ort-audio-fuzz-XXXXXX";
    if (!mkdtemp(pattern)) run.fail("cannot make a work directory");
    const std::string root = pattern;
    const std::string work = root + "/work";
    const std::string capture = root + "/capture";
    mkdir(work.c_str(), 0700);
    mkdir(capture.c_str(), 0700);
    const std::vector<std::string> plugins = pluginPaths();
    const std::string in = work + "/in.wav";
    const std::string out = work + "/out.wav";

    Bytes input;
    while (run.more()) {
        input = corpus[rng.below(corpus.size())].bytes;
        mutate(input, corpus[rng.below(corpus.size())].bytes, rng, rng.chance(40));
        run.holding(input, "audio");
        if (!writeFile(in, input)) run.fail("cannot write " + in);
        const std::string& plugin = plugins[rng.below(plugins.size())];
        std::vector<std::string> arguments = {"process", plugin, "in.wav", "out.wav"};
        if (rng.chance(30)) arguments.insert(arguments.end(), {"--block", std::to_string(1 + rng.below(4096))});
        const Outcome outcome = runOrtHost(arguments, work, capture);
        const std::string context = "ort-host process " + plugin + " on " + std::to_string(input.size()) + " bytes: ";
        const Bytes errBytes = readFile(capture + "/stderr");
        const std::string err(errBytes.begin(), errBytes.end());
        if (outcome.hung) run.fail(context + "still running after 30 s");
        if (!outcome.exited)
            run.fail(context + "ended by signal " + std::to_string(outcome.signal) + "\n" + err);
        run.taken(outcome.code == 0);
        if (outcome.code == 0) {
            const std::string fault = checkOutput(out, inputFrames(in));
            if (!fault.empty()) run.fail(context + fault);
        } else if (outcome.code == 2) {
            if (!oneErrorLine(err)) run.fail(context + "exit 2 without exactly one error line:\n" + err);
        } else {
            run.fail(context + "exit code " + std::to_string(outcome.code) + "\n" + err);
        }
        // Only the input, and the output after success, may be left.
        for (const std::string& name : filesIn(work))
            if (name != "in.wav" && !(name == "out.wav" && outcome.code == 0))
                run.fail(context + "left " + name + " behind");
        unlink(out.c_str());
    }
    run.finish();
    for (const std::string& file : {in, capture + "/stdout", capture + "/stderr"}) unlink(file.c_str());
    for (const std::string& directory : {work, capture, root}) rmdir(directory.c_str());
    return 0;
}
