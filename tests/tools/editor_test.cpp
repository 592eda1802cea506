// ort-host editor with the editor test plug-in: the mouse script's lines
// become exactly the events, file answers and audio they name, and a script
// with any bad line is refused before anything is opened or written.
#include "ort_host_test.h"

namespace {

const std::string kEditorEffect = ORT_EDITOR_TEST_PLUGIN;

class EditorScriptTest : public OrtHostTest {
protected:
    RunResult editor(const std::string& script, const std::vector<std::string>& extra = {}) {
        writeBytes("script.txt", std::vector<char>(script.begin(), script.end()));
        std::vector<std::string> arguments = {"editor", kEditorEffect, "out.png", "--mouse", "script.txt",
                                              "--overwrite"};
        arguments.insert(arguments.end(), extra.begin(), extra.end());
        return run(arguments);
    }

    // The line the command prints for a parameter.
    static std::string lineOf(const std::string& out, int index) {
        const std::string start = "parameter " + std::to_string(index) + ":";
        const auto at = out.find(start);
        if (at == std::string::npos) return "";
        return out.substr(at, out.find('\n', at) - at);
    }
};

TEST_F(EditorScriptTest, CommentsBlankLinesTabsAndCarriageReturnsCarryNoEvents) {
    // A plain drag of the level fader from x 110 to 140, then a fine (Shift)
    // drag of the speed fader from y 60 towards 20, which moves its knob to
    // y 58 only.
    const RunResult result = editor(
        "# level\n"
        "   # an indented comment\n"
        "\n"
        "down 110 17\r\n"
        "move 140 17\n"
        "up 140 17\n"
        "\t\n"
        "down\t16\t60\tshift\r\n"
        "move 16 60\n"
        "move 16 20\n"
        "up 16 20\n"
        "paint\n");
    ASSERT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(result.out.substr(0, 18), "editor: 330x150\npa");
    // 84 / 107 and 44 / 87 of the strips' travels.
    EXPECT_EQ(lineOf(result.out, 3), "parameter 3: name \"level\" value 0.785046697 display \" 79\" label \"%\"");
    EXPECT_EQ(lineOf(result.out, 2), "parameter 2: name \"speedint\" value 0.505747139 display \"15.2\" label \"s\"");
    const std::vector<char> png = bytesOf("out.png");
    ASSERT_GE(png.size(), 8u);
    EXPECT_EQ(std::string(png.begin() + 1, png.begin() + 4), "PNG");
}

TEST_F(EditorScriptTest, WaitsCtrlAndTheTopOfTheSixteenBits) {
    // Held still for a millisecond, the level drag writes where it was
    // pressed (54 / 107); Ctrl resets the speed to its default without a
    // drag; 65535 is one pixel left of the window, past the level's low end.
    const RunResult held = editor(
        "down 110 17\n"
        "wait 1\n"
        "up 110 17\n"
        "down 16 60 ctrl\n"
        "up 16 60\n");
    ASSERT_EQ(held.exitCode, 0) << held.err;
    EXPECT_EQ(lineOf(held.out, 3), "parameter 3: name \"level\" value 0.504672885 display \" 50\" label \"%\"");
    EXPECT_EQ(lineOf(held.out, 2), "parameter 2: name \"speedint\" value 0 display \"0.0\" label \"s\"");

    const RunResult left = editor(
        "down 100 17\n"
        "move 65535 17\n"
        "up 65535 17\n");
    ASSERT_EQ(left.exitCode, 0) << left.err;
    EXPECT_EQ(lineOf(left.out, 3), "parameter 3: name \"level\" value 0 display \"  0\" label \"%\"");
}

TEST_F(EditorScriptTest, FileDialogsTakeTheAnswersInScriptOrder) {
    ASSERT_EQ(run({"save-preset", kEditorEffect, "other.ort", "--set", "level=0.2"}).exitCode, 0);
    ASSERT_EQ(run({"save-preset", kEditorEffect, "expected.ort", "--set", "level=0.3"}).exitCode, 0);
    const std::vector<char> other = bytesOf("other.ort");
    // Save (cancelled), save, load: the buttons at (75, 139) and (135, 139).
    const RunResult result = editor(
        "cancel\n"
        "answer my saved.ort\n"
        "down 75 139\n"
        "up 75 139\n"
        "down 75 139\n"
        "answer other.ort\r\n"
        "up 75 139\n"
        "down 135 139\n"
        "up 135 139\n",
        {"--set", "level=0.3"});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(bytesOf("my saved.ort"), bytesOf("expected.ort"));
    EXPECT_EQ(bytesOf("other.ort"), other);
    EXPECT_EQ(lineOf(result.out, 3), "parameter 3: name \"level\" value 0.200000003 display \" 20\" label \"%\"");
    EXPECT_EQ(filesInWorkDirectory(),
              (std::set<std::string>{"script.txt", "out.png", "other.ort", "expected.ort", "my saved.ort"}));
}

TEST_F(EditorScriptTest, ProcessRunsAudioSoAMorphMoves) {
    // A one-second morph from level 0.5 to preset 0's level 0, started
    // before the editor opens.
    const std::vector<std::string> morph = {"--set", "speedint=0.0333333333333", "--set", "preset=0.01"};
    const std::string start = "parameter 3: name \"level\" value 0.5 display \" 50\" label \"%\"";
    const std::string half = "parameter 3: name \"level\" value 0.25 display \" 25\" label \"%\"";
    EXPECT_EQ(lineOf(editor("wait 500\n", morph).out, 3), start);
    EXPECT_EQ(lineOf(editor("process 500\n", morph).out, 3), half);
    // The second line carries on where the first stopped, inside a block.
    EXPECT_EQ(lineOf(editor("process 200\nprocess 0\nprocess 300\n", morph).out, 3), half);
}

struct BadScript {
    const char* label;
    std::string text;
    std::string expected;  // stderr after "ort-host: script.txt line "
};

std::ostream& operator<<(std::ostream& stream, const BadScript& bad) { return stream << bad.label; }

class BadScriptTest : public EditorScriptTest, public testing::WithParamInterface<BadScript> {};

TEST_P(BadScriptTest, IsRefusedWithOneLineAndNothingWritten) {
    const BadScript& bad = GetParam();
    const RunResult result = editor(bad.text);
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, "ort-host: script.txt line " + bad.expected + "\n");
    EXPECT_EQ(filesInWorkDirectory(), (std::set<std::string>{"script.txt"}));
}

const std::string kCoordinates = ": give a whole number from -32768 to 65535";
const std::string kVerbs = ": give down, move, up, wait, paint, answer, cancel or process";

INSTANTIATE_TEST_SUITE_P(
    EditorScript, BadScriptTest,
    testing::Values(
        BadScript{"UnknownEvent", "DOWN 1 2\n", "1: unknown event \"DOWN\"" + kVerbs},
        BadScript{"MissingY", "down 1\n", "1: \"down\" needs X and Y"},
        BadScript{"UnknownKey", "down 1 2 alt\n", "1: unknown key \"alt\": give shift or ctrl"},
        BadScript{"KeyTwice", "down 1 2 shift shift\n", "1: \"shift\" given twice"},
        BadScript{"ThirdKey", "down 1 2 ctrl shift ctrl\n", "1: unexpected \"ctrl\""},
        BadScript{"TrailingComment", "up 1 2 # done\n", "1: unexpected \"#\""},
        BadScript{"PastTheTopOfSixteenBits", "move 65536 0\n", "1: bad X \"65536\"" + kCoordinates},
        BadScript{"BelowTheBottom", "move 0 -32769\n", "1: bad Y \"-32769\"" + kCoordinates},
        BadScript{"Fraction", "move 1.5 2\n", "1: bad X \"1.5\"" + kCoordinates},
        BadScript{"Hexadecimal", "move 0x10 2\n", "1: bad X \"0x10\"" + kCoordinates},
        BadScript{"Overflow", "move 99999999999999999999 0\n", "1: bad X \"99999999999999999999\"" + kCoordinates},
        BadScript{"NegativeWait", "wait -1\n", "1: bad MS \"-1\": give a whole number from 0 to 3600000"},
        BadScript{"WaitPastAnHour", "wait 3600001\n", "1: bad MS \"3600001\": give a whole number from 0 to 3600000"},
        BadScript{"PaintWithAWord", "paint now\n", "1: unexpected \"now\""},
        BadScript{"LaterLine", "\n# fine so far\ndown 1 2\nup 1 2 3\n", "4: unexpected \"3\""},
        // Bytes that would cut the message short or reach the terminal as
        // control sequences are shown escaped.
        BadScript{"NulByte", std::string("move 1 2\0x\n", 11), "1: bad Y \"2\\x00x\"" + kCoordinates},
        BadScript{"EscapeSequence", "\x1b]0;title\x07 1 2\n",
                  "1: unknown event \"\\x1B]0;title\\x07\"" + kVerbs},
        BadScript{"ProcessPastTenMinutes", "process 600001\n",
                  "1: bad MS \"600001\": give a whole number from 0 to 600000"},
        BadScript{"ProcessWithoutMs", "process\n", "1: give process MS"},
        BadScript{"AnswerWithoutPath", "answer\r\n", "1: give answer PATH"},
        BadScript{"AnswerWithNul", std::string("answer a\0b\n", 11), "1: bad path \"a\\x00b\": it holds a NUL"},
        BadScript{"CancelWithAWord", "cancel all\n", "1: unexpected \"all\""}));

}  // namespace
