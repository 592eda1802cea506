// The X11 backend inside a window of a real X server (under CTest an Xvfb
// of each test's own, see run_under_xvfb.sh): the editor's child window,
// what it shows, clicks sent to it, the about box, and a host's bogus window
// id (the file dialog is in FileChooserTest.cpp). Skipped without a display.
// GoogleTest before Xlib, whose macros (None, Bool) would clash with it.
#include <gtest/gtest.h>
// clang-format off
#include <X11/Xlib.h>
#include <X11/Xutil.h>
// clang-format on

#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>

#include "platform/X11Backend.h"
#include "resources/SharedArt.h"
#include "tests/effect/editor/EditorTestEffect.h"
#include "tests/effect/editor/TestEditor.h"
#include "tests/effect/editor/TestEditorLayout.h"
#include "tests/support/FakeHost.h"

using Param = ort::test::EditorTestEffect::Param;

namespace ort::test {
namespace {

class X11Editor : public ::testing::Test {
protected:
    void SetUp() override {
        if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no X display (CTest runs these under Xvfb)";
        display = XOpenDisplay(nullptr);
        if (!display) GTEST_SKIP() << "cannot open the X display";
        host = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 400, 200, 0, 0, 0);
        XMapWindow(display, host);
        XSync(display, False);
        TestEditor::library().backend = platform::BackendKind::native;
        effect = std::make_unique<EditorTestEffect>(FakeHost::callback());
    }
    void TearDown() override {
        effect.reset();
        if (!display) return;
        XDestroyWindow(display, host);
        XCloseDisplay(display);
    }

    VstIntPtr dispatch(VstInt32 opcode, void* ptr = nullptr) { return effect->dispatcher(opcode, 0, 0, ptr, 0.0f); }
    void* hostHandle() const { return reinterpret_cast<void*>(static_cast<std::uintptr_t>(host)); }

    // Returns once the server has handled everything the editor sent on its
    // own connection: its drawing is then what this connection reads back.
    void waitForEditorDrawing() {
        auto* window = dynamic_cast<platform::X11Window*>(static_cast<TestEditor*>(effect->getEditor())->window());
        ASSERT_NE(window, nullptr);
        XSync(window->display(), False);
    }

    // The host window's children, as the server sees them.
    std::vector<Window> children() {
        XSync(display, False);
        Window root = 0;
        Window parent = 0;
        Window* list = nullptr;
        unsigned count = 0;
        std::vector<Window> result;
        if (XQueryTree(display, host, &root, &parent, &list, &count)) {
            result.assign(list, list + count);
            if (list) XFree(list);
        }
        return result;
    }

    void sendButton(Window window, int type, int x, int y, unsigned state) {
        XEvent event{};
        event.xbutton.type = type;
        event.xbutton.display = display;
        event.xbutton.window = window;
        event.xbutton.root = DefaultRootWindow(display);
        event.xbutton.x = x;
        event.xbutton.y = y;
        event.xbutton.state = state;
        event.xbutton.button = Button1;
        event.xbutton.same_screen = True;
        XSendEvent(display, window, False, type == ButtonPress ? ButtonPressMask : ButtonReleaseMask, &event);
    }

    void sendMotion(Window window, int x, int y) {
        XEvent event{};
        event.xmotion.type = MotionNotify;
        event.xmotion.display = display;
        event.xmotion.window = window;
        event.xmotion.root = DefaultRootWindow(display);
        event.xmotion.x = x;
        event.xmotion.y = y;
        event.xmotion.state = Button1Mask;
        event.xmotion.same_screen = True;
        XSendEvent(display, window, False, PointerMotionMask, &event);
    }

    FakeHost fakeHost;
    Display* display = nullptr;
    Window host = 0;
    std::unique_ptr<EditorTestEffect> effect;
};

TEST_F(X11Editor, OpensAChildOfTheHostWindowShowsTheEditorAndCloses) {
    ASSERT_EQ(dispatch(effEditOpen, hostHandle()), 1);
    const std::vector<Window> opened = children();
    ASSERT_EQ(opened.size(), 1u);
    XWindowAttributes attributes;
    ASSERT_TRUE(XGetWindowAttributes(display, opened[0], &attributes));
    EXPECT_EQ(attributes.x, 0);
    EXPECT_EQ(attributes.y, 0);
    EXPECT_EQ(attributes.width, kTestEditorWidth);
    EXPECT_EQ(attributes.height, kTestEditorHeight);
    EXPECT_EQ(attributes.map_state, IsViewable);
    XClassHint hint;
    ASSERT_TRUE(XGetClassHint(display, opened[0], &hint));
    EXPECT_EQ(std::string(hint.res_class), "OrtEditorTest");
    XFree(hint.res_name);
    XFree(hint.res_class);

    // The first idle paints what the window's exposure asks for.
    dispatch(effEditIdle);
    waitForEditorDrawing();
    auto* editor = static_cast<TestEditor*>(effect->getEditor());
    XImage* image = XGetImage(display, opened[0], 0, 0, kTestEditorWidth, kTestEditorHeight, AllPlanes, ZPixmap);
    ASSERT_NE(image, nullptr);
    int wrong = 0;
    for (int y = 0; y < kTestEditorHeight; ++y)
        for (int x = 0; x < kTestEditorWidth; ++x)
            wrong += (XGetPixel(image, x, y) & 0xFFFFFFu) != editor->target().pixel(x, y).rgb();
    XDestroyImage(image);
    EXPECT_EQ(wrong, 0);

    dispatch(effEditClose);
    EXPECT_TRUE(children().empty());
    EXPECT_EQ(TestEditor::library().openEditors, 0);
    EXPECT_EQ(TestEditor::library().windowSystem, nullptr);
    dispatch(effEditClose);
    EXPECT_EQ(TestEditor::library().openEditors, 0);
}

TEST_F(X11Editor, ClicksOnTheWindowDragAFader) {
    ASSERT_EQ(dispatch(effEditOpen, hostHandle()), 1);
    const std::vector<Window> opened = children();
    ASSERT_EQ(opened.size(), 1u);
    sendButton(opened[0], ButtonPress, 110, 17, 0);
    sendMotion(opened[0], 140, 17);
    sendButton(opened[0], ButtonRelease, 140, 17, Button1Mask);
    XSync(display, False);
    dispatch(effEditIdle);
    EXPECT_EQ(effect->getParameter(Param::kLevel), 84.0f * (1.0f / 107.0f));

    // Ctrl at the press: the level goes back to its default without a drag.
    sendButton(opened[0], ButtonPress, 110, 17, ControlMask);
    sendButton(opened[0], ButtonRelease, 110, 17, ControlMask | Button1Mask);
    XSync(display, False);
    dispatch(effEditIdle);
    EXPECT_EQ(effect->getParameter(Param::kLevel), 0.5f);
    EXPECT_EQ(TestEditor::library().modifierCode, 0x3A);
    dispatch(effEditClose);
}

// What a user at the screen does with the about box, on a connection of
// its own while the editor's thread is inside the box's modal loop: waits
// for the box, reads what it shows, clicks it with Ctrl held and then
// plainly. Gives up after a few seconds; a box that will not close is then
// destroyed, so that a fault fails the test instead of hanging it.
struct AboutBoxUser {
    Window owner = 0;
    const std::atomic<bool>* returned = nullptr;
    bool found = false;
    bool ownedByEditor = false;
    bool showedPicture = false;
    bool closedByCtrlClick = false;
    bool closedByPlainClick = false;

    static constexpr auto kPatience = std::chrono::seconds(5);

    template <class Condition>
    static bool waitFor(Condition condition) {
        const auto end = std::chrono::steady_clock::now() + kPatience;
        while (!condition()) {
            if (std::chrono::steady_clock::now() > end) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return true;
    }

    static Window findBox(Display* display) {
        Window root = 0;
        Window parent = 0;
        Window* list = nullptr;
        unsigned count = 0;
        Window box = 0;
        if (!XQueryTree(display, DefaultRootWindow(display), &root, &parent, &list, &count)) return 0;
        for (unsigned i = 0; i < count && !box; ++i) {
            char* name = nullptr;
            if (XFetchName(display, list[i], &name) && name) {
                if (std::string(name) == "About") box = list[i];
                XFree(name);
            }
        }
        if (list) XFree(list);
        return box;
    }

    bool shows(Display* display, Window box, const gfx::Bitmap& picture) {
        XWindowAttributes attributes;
        if (!XGetWindowAttributes(display, box, &attributes) || attributes.map_state != IsViewable ||
            attributes.width != picture.width() || attributes.height != picture.height())
            return false;
        XImage* image = XGetImage(display, box, 0, 0, static_cast<unsigned>(picture.width()),
                                  static_cast<unsigned>(picture.height()), AllPlanes, ZPixmap);
        if (!image) return false;
        bool same = true;
        for (int y = 0; y < picture.height() && same; ++y)
            for (int x = 0; x < picture.width() && same; ++x)
                same = (XGetPixel(image, x, y) & 0xFFFFFFu) == picture.pixel(x, y).rgb();
        XDestroyImage(image);
        return same;
    }

    void click(Display* display, Window box, unsigned state) {
        XEvent event{};
        event.xbutton.type = ButtonPress;
        event.xbutton.display = display;
        event.xbutton.window = box;
        event.xbutton.root = DefaultRootWindow(display);
        event.xbutton.x = 10;
        event.xbutton.y = 10;
        event.xbutton.state = state;
        event.xbutton.button = Button1;
        event.xbutton.same_screen = True;
        XSendEvent(display, box, False, ButtonPressMask, &event);
        XFlush(display);
    }

    void operator()() {
        Display* display = XOpenDisplay(nullptr);
        if (!display) return;
        Window box = 0;
        found = waitFor([&] { return (box = findBox(display)) != 0; });
        if (found) {
            Window transientFor = 0;
            ownedByEditor = XGetTransientForHint(display, box, &transientFor) && transientFor == owner;
            const gfx::Bitmap& picture = *resources::sharedBitmap(resources::kAboutPicture);
            showedPicture = waitFor([&] { return shows(display, box, picture); });
            click(display, box, ControlMask);
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            closedByCtrlClick = *returned;
            if (!closedByCtrlClick) {
                click(display, box, 0);
                closedByPlainClick = waitFor([&] { return returned->load(); });
            }
            if (!*returned) XDestroyWindow(display, box);
        }
        XCloseDisplay(display);
    }
};

TEST_F(X11Editor, AboutBoxShowsThePictureAndClosesOnAPlainClick) {
    ASSERT_EQ(dispatch(effEditOpen, hostHandle()), 1);
    const std::vector<Window> opened = children();
    ASSERT_EQ(opened.size(), 1u);
    dispatch(effEditIdle);

    std::atomic<bool> returned{false};
    AboutBoxUser user;
    user.owner = opened[0];
    user.returned = &returned;
    std::thread person(std::ref(user));
    // A click on the about area: the idle call runs the box to its end.
    sendButton(opened[0], ButtonPress, 200, 90, 0);
    sendButton(opened[0], ButtonRelease, 200, 90, Button1Mask);
    XSync(display, False);
    dispatch(effEditIdle);
    returned = true;
    person.join();

    EXPECT_TRUE(user.found);
    EXPECT_TRUE(user.ownedByEditor);
    EXPECT_TRUE(user.showedPicture);
    EXPECT_FALSE(user.closedByCtrlClick);
    EXPECT_TRUE(user.closedByPlainClick);
    EXPECT_EQ(AboutBoxUser::findBox(display), 0u);
    // The editor goes on: its release was handled after the box, and it
    // still drags.
    auto* editor = static_cast<TestEditor*>(effect->getEditor());
    EXPECT_FALSE(editor->mouseIsDown());
    sendButton(opened[0], ButtonPress, 110, 17, 0);
    sendMotion(opened[0], 120, 17);
    sendButton(opened[0], ButtonRelease, 120, 17, Button1Mask);
    XSync(display, False);
    dispatch(effEditIdle);
    EXPECT_EQ(effect->getParameter(Param::kLevel), 64.0f * (1.0f / 107.0f));
    dispatch(effEditClose);
}

TEST_F(X11Editor, AWindowIdThatIsNoWindowIsRefused) {
    void* bogus = reinterpret_cast<void*>(static_cast<std::uintptr_t>(host + 0x1000));
    EXPECT_EQ(dispatch(effEditOpen, bogus), 0);
    EXPECT_EQ(TestEditor::library().openEditors, 0);
    EXPECT_EQ(TestEditor::library().windowSystem, nullptr);
    // The connection is still usable: a real parent opens.
    EXPECT_EQ(dispatch(effEditOpen, hostHandle()), 1);
    dispatch(effEditClose);
}

}  // namespace
}  // namespace ort::test
