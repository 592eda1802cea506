// The Linux file dialog with stand-in choosers: scripts named zenity or
// kdialog in a private directory that is the whole PATH during a test, so
// that no real chooser answers. The X11 cases run under Xvfb.
#include <gtest/gtest.h>
// clang-format off
#include <X11/Xlib.h>
#include <X11/Xutil.h>
// clang-format on
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "gui/EditorLibrary.h"
#include "platform/FileChooser.h"
#include "platform/X11Backend.h"
#include "tests/effect/editor/EditorTestEffect.h"
#include "tests/effect/editor/TestEditor.h"
#include "tests/effect/editor/TestEditorLayout.h"
#include "tests/support/FakeHost.h"

namespace ort::test {
namespace {

namespace fs = std::filesystem;
using platform::FileDialogMode;
using Lines = std::vector<std::string>;

const std::string kFilters[] = {"--file-filter=ORTTools Files | *.ort", "--file-filter=All Files | *"};

// Each test installs scripts into the private directory, writes an answer when the script should
// print one, calls choose and then reads the recorded arguments; the constructor makes the
// directory the whole PATH and the destructor restores PATH and deletes everything written there.
class FileChooser : public ::testing::Test {
protected:
    FileChooser() {
        // mkdtemp replaces the XXXXXX in place, so pattern then holds the created directory; if it
        // fails, PATH points at a directory that does not exist and no chooser can be found.
        char pattern[] = "/tmp/ort-chooser-XXXXXX";
        dir = mkdtemp(pattern) ? pattern : "/nonexistent";
        // If PATH was unset, the destructor sets it to /usr/bin:/bin rather than leaving it unset.
        oldPath = std::getenv("PATH") ? std::getenv("PATH") : "/usr/bin:/bin";
        setenv("PATH", dir.c_str(), 1);
    }
    ~FileChooser() override {
        setenv("PATH", oldPath.c_str(), 1);
        fs::remove_all(dir);
    }

    std::string file(const std::string& name) const { return dir + "/" + name; }
    // The default body prints the file "answer".
    void install(const std::string& name, const std::string& body = "", fs::perms perms = fs::perms::owner_all) {
        // The script resets its own PATH so that cat, printf and sleep still resolve. It writes
        // its pid to "pid" and each argument on its own line to "args", then runs the body or
        // prints "answer". These files are rewritten on every run, so they describe the most
        // recent choose.
        std::ofstream(file(name)) << "#!/bin/sh\nPATH=/usr/bin:/bin\necho $$ >" << file("pid")
                                  << "\nfor a; do printf '%s\\n' \"$a\"; done >" << file("args") << "\n"
                                  << (body.empty() ? "cat " + file("answer") : body) << "\n";
        // owner_all makes the script executable; the kdialog test passes read and write only to
        // get a zenity that exists but cannot run.
        fs::permissions(file(name), perms);
    }
    // The trailing newline matches how a chooser prints its answer; the expected paths below carry
    // no newline.
    void answer(const std::string& text) const { std::ofstream(file("answer")) << text << "\n"; }
    // Empty if the chooser never ran and so never wrote "args".
    Lines arguments() const {
        std::ifstream in(file("args"));
        Lines lines;
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }
    // Once the chooser has written it whole; 0 after 5 s.
    pid_t waitForPid() const {
        // 500 tries 10 ms apart make the 5 s limit; the sleep sits in the increment, so the first
        // read happens at once.
        for (int i = 0; i < 500; ++i, std::this_thread::sleep_for(std::chrono::milliseconds(10))) {
            std::ifstream in(file("pid"));
            std::string text;
            // good() is still true only if getline stopped at a newline, so a pid written halfway
            // is read again on the next try.
            if (std::getline(in, text) && in.good()) return static_cast<pid_t>(std::stol(text));
        }
        return 0;
    }
    // Signal 0 only checks that the process exists. A zombie still exists, so ESRCH means the
    // child was reaped as well as finished. A pid of 0 counts as not gone.
    static bool gone(pid_t pid) { return pid > 0 && kill(pid, 0) != 0 && errno == ESRCH; }

    // Through a buffer of the library's size holding `suggestion`.
    bool choose(FileDialogMode mode, std::string& path, const std::string& suggestion = "*.ort") {
        std::vector<char> buffer(gui::EditorLibrary::kFileBufferSize);
        // The buffer starts zeroed and at most size - 1 bytes are copied, so the suggestion always
        // ends with a zero.
        suggestion.copy(buffer.data(), buffer.size() - 1);
        const bool chosen = platform::chooseFileWithDesktopChooser(mode, buffer.data(), buffer.size(), {});
        path = buffer.data();
        return chosen;
    }

    std::string dir;
    std::string oldPath;
    std::string path;
};

TEST_F(FileChooser, ZenityAsksBeforeOverwritingAndSavedNamesGetTheExtension) {
    install("zenity");
    ::testing::internal::CaptureStderr();
    // The dot is in the directory, not in the name, so ".ort" is still added; "name.txt" below
    // already has an extension and is kept.
    answer("/tmp/a.b/My Bank");
    EXPECT_TRUE(choose(FileDialogMode::save, path));
    EXPECT_EQ(path, "/tmp/a.b/My Bank.ort");
    EXPECT_EQ(arguments(), (Lines{"--file-selection", "--save", "--confirm-overwrite", kFilters[0], kFilters[1]}));
    EXPECT_TRUE(gone(waitForPid()));  // reaped, no zombie
    answer("/tmp/name.txt");
    // Only a suggestion other than the default "*.ort" is passed on as --filename.
    EXPECT_TRUE(choose(FileDialogMode::save, path, "bank.ort"));
    EXPECT_EQ(path, "/tmp/name.txt");
    EXPECT_EQ(arguments().back(), "--filename=bank.ort");
    answer("/tmp/plain");
    // Open mode adds no extension and passes neither --save nor --confirm-overwrite.
    EXPECT_TRUE(choose(FileDialogMode::open, path));
    EXPECT_EQ(path, "/tmp/plain");
    EXPECT_EQ(arguments(), (Lines{"--file-selection", kFilters[0], kFilters[1]}));
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
}

TEST_F(FileChooser, NoOutputIsACancelWhateverTheExitStatus) {
    ::testing::internal::CaptureStderr();
    // The cases are a silent exit 0, exit 1, a single empty line, and the script killing itself
    // with SIGKILL.
    for (const char* body : {"exit 0", "exit 1", "echo", "exec /bin/sh -c 'kill -KILL $$'"}) {
        install("zenity", body);
        EXPECT_FALSE(choose(FileDialogMode::save, path)) << body;
        EXPECT_EQ(path, "") << body;
    }
    // Output is taken even when the exit status is not zero.
    install("zenity", "echo /tmp/chosen.ort; exit 3");
    EXPECT_TRUE(choose(FileDialogMode::open, path));
    EXPECT_EQ(path, "/tmp/chosen.ort");
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    // A host that ignores SIGCHLD leaves nothing to reap: no waiting for it.
    const auto previous = std::signal(SIGCHLD, SIG_IGN);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_TRUE(choose(FileDialogMode::open, path));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(900));
    // Restored so that later tests run with the previous disposition.
    std::signal(SIGCHLD, previous);
}

TEST_F(FileChooser, KdialogServesWhenZenityIsMissingAndNeitherSaysWhatToInstall) {
    ::testing::internal::CaptureStderr();
    // With nothing on PATH, the save fails and the one-line hint below is printed.
    EXPECT_FALSE(choose(FileDialogMode::save, path));
    EXPECT_EQ(::testing::internal::GetCapturedStderr(),
              "ORT: no file chooser found; install zenity (or kdialog) to save and load preset files\n");
    EXPECT_EQ(path, "");
    install("kdialog");
    install("zenity", "", fs::perms::owner_read | fs::perms::owner_write);  // not executable
    answer("/tmp/k/bank");
    EXPECT_TRUE(choose(FileDialogMode::save, path));
    EXPECT_EQ(path, "/tmp/k/bank.ort");
    // kdialog gets the current directory when the suggestion is the default pattern, and that
    // directory joined with the suggested name otherwise.
    EXPECT_EQ(arguments(), (Lines{"--getsavefilename", fs::current_path().string(), "*.ort|ORTTools Files"}));
    EXPECT_TRUE(choose(FileDialogMode::open, path, "bank.ort"));
    EXPECT_EQ(arguments(), (Lines{"--getopenfilename", (fs::current_path() / "bank.ort").string(),
                                  "*.ort|ORTTools Files"}));
}

TEST_F(FileChooser, PathsUpTo4095BytesAreTakenLongerOnesRefused) {
    install("zenity");
    for (std::size_t length : {4000, 4095, 4096, 5000}) {
        // Counting the leading slash, the path is exactly length bytes, so 4095 is accepted and
        // 4096 is refused, with the buffer left empty.
        const std::string chosen = "/" + std::string(length - 1, 'n');
        answer(chosen);
        EXPECT_EQ(choose(FileDialogMode::open, path), length < 4096) << length;
        EXPECT_EQ(path, length < 4096 ? chosen : "") << length;
    }
    // 4092 bytes plus the appended ".ort" reach 4096, so a save refuses a name that an open would
    // accept.
    answer("/" + std::string(4091, 'n'));  // 4096 bytes with ".ort"
    EXPECT_FALSE(choose(FileDialogMode::save, path));
}

// SetUp opens the editor through effEditOpen inside a host window it creates, then finds the
// editor's window as the host's only child.
class X11FileChooser : public FileChooser {
protected:
    void SetUp() override {
        // The test is skipped without a display; TearDown still runs, so each member it touches is
        // checked for null.
        if (!std::getenv("DISPLAY") || !(display = XOpenDisplay(nullptr))) GTEST_SKIP() << "no X display";
        host = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 400, 200, 0, 0, 0);
        XMapWindow(display, host);
        XSync(display, False);
        // Set before the effect exists, so the editor opens with the native X11 backend.
        TestEditor::library().backend = platform::BackendKind::native;
        effect = std::make_unique<EditorTestEffect>(FakeHost::callback());
        ASSERT_EQ(effect->dispatcher(effEditOpen, 0, 0, reinterpret_cast<void*>(host), 0.0f), 1);
        editor = static_cast<TestEditor*>(effect->getEditor());
        Window root, parent, *children = nullptr;
        unsigned count = 0;
        // Any child count other than one leaves child at 0 and fails the assertion below.
        if (XQueryTree(display, host, &root, &parent, &children, &count) && count == 1) child = children[0];
        if (children) XFree(children);
        ASSERT_NE(child, 0u);
        idle();
        // The first picture reaches the server before the tests clear it.
        auto* window = dynamic_cast<platform::X11Window*>(editor->window());
        ASSERT_NE(window, nullptr);
        // The editor draws through its own connection, so that connection is synced, not the
        // test's.
        XSync(window->display(), False);
    }
    void TearDown() override {
        effect.reset();
        if (host) XDestroyWindow(display, host);
        if (display) XCloseDisplay(display);
    }
    void idle() {
        // The test connection is synced first, so requests it sent reach the server before the
        // editor's idle runs.
        XSync(display, False);
        effect->dispatcher(effEditIdle, 0, 0, nullptr, 0.0f);
    }
    bool chooseInWindow(FileDialogMode mode) {
        std::strcpy(buffer, "*.ort");
        return editor->window()->chooseFile(mode, buffer, sizeof buffer);
    }
    // Pixels of the editor's window that differ from its surface.
    int wrongPixels(Display* connection) const {
        // The pixels are read back from the server and masked to 24 bits for the comparison; -1
        // means the image could not be read.
        XImage* image =
            XGetImage(connection, child, 0, 0, kTestEditorWidth, kTestEditorHeight, AllPlanes, ZPixmap);
        int wrong = image ? 0 : -1;
        for (int y = 0; image && y < kTestEditorHeight; ++y)
            for (int x = 0; x < kTestEditorWidth; ++x)
                wrong += (XGetPixel(image, x, y) & 0xFFFFFFu) != editor->target().pixel(x, y).rgb();
        if (image) XDestroyImage(image);
        return wrong;
    }

    Display* display = nullptr;
    Window host = 0;
    Window child = 0;  // the editor's
    FakeHost fakeHost;
    std::unique_ptr<EditorTestEffect> effect;
    TestEditor* editor = nullptr;
    char buffer[gui::EditorLibrary::kFileBufferSize] = {};
};

// Another client clicks the save button and clears the window while the
// chooser waits (at most 10 s) for its signal to answer.
TEST_F(X11FileChooser, TheWindowRepaintsAndDropsClicksWhileTheChooserIsOpen) {
    // Cleared, the window stays black until it is repainted.
    XClearArea(display, child, 0, 0, 0, 0, True);
    XSync(display, False);
    // This proves the clear took effect, so a later count of zero can only come from a repaint.
    ASSERT_GT(wrongPixels(display), 0);

    // The script waits up to 200 x 0.05 s = 10 s for the "go" file before it answers.
    install("zenity", "i=0; while [ ! -e " + file("go") + " ] && [ $i -lt 200 ]; do sleep 0.05; i=$((i+1)); done\n" +
                          "echo /tmp/answered.ort");
    editor->clickTrace.clear();
    // Stays -2 if the thread never got a pid or a display, which fails the final check.
    int wrongWhileOpen = -2;
    std::thread user([&] {
        // On its own connection, the thread waits until the chooser runs, sends a press and a
        // release at (60, 140), clears the window, and then polls for up to 3 s until no pixel is
        // wrong.
        if (Display* other = waitForPid() ? XOpenDisplay(nullptr) : nullptr) {
            for (int type : {ButtonPress, ButtonRelease}) {
                XEvent event{};
                event.xbutton.type = type;
                event.xbutton.window = child;
                event.xbutton.x = 60;
                event.xbutton.y = 140;
                event.xbutton.button = Button1;
                XSendEvent(other, child, False, type == ButtonPress ? ButtonPressMask : ButtonReleaseMask, &event);
            }
            XClearArea(other, child, 0, 0, 0, 0, True);
            XSync(other, False);
            for (int i = 0; i < 300 && (wrongWhileOpen = wrongPixels(other)) != 0; ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            XCloseDisplay(other);
        }
        // Written in every case, so the chooser never runs to its 10 s limit.
        std::ofstream(file("go")) << "go\n";
    });
    // The main thread blocks here, so any repaint or dropped click must be handled inside
    // chooseFile.
    const bool chosen = chooseInWindow(FileDialogMode::open);
    user.join();
    EXPECT_TRUE(chosen);
    EXPECT_STREQ(buffer, "/tmp/answered.ort");
    EXPECT_EQ(wrongWhileOpen, 0);
    idle();
    // Still empty after an idle: the clicks were dropped, not queued for later.
    EXPECT_TRUE(editor->clickTrace.empty());
}

TEST_F(X11FileChooser, DestroyingTheHostWindowEndsTheChooser) {
    // The script sleeps 30 s, so only the destroyed host can end the chooser within the 10 s limit
    // below.
    install("zenity", "sleep 30; echo /tmp/never.ort");
    pid_t pid = 0;
    std::thread hostCloses([&] {
        if (Display* other = (pid = waitForPid()) ? XOpenDisplay(nullptr) : nullptr) {
            XDestroyWindow(other, host);
            XCloseDisplay(other);
        }
    });
    const auto start = std::chrono::steady_clock::now();
    const bool chosen = chooseInWindow(FileDialogMode::save);
    hostCloses.join();
    // The host is already destroyed, so TearDown must not destroy it again.
    host = 0;
    EXPECT_FALSE(chosen);
    // On failure the "*.ort" suggestion is not left in the buffer.
    EXPECT_STREQ(buffer, "");
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
    // The chooser was ended and reaped, not left behind.
    EXPECT_TRUE(gone(pid)) << pid;
}

}  // namespace
}  // namespace ort::test
