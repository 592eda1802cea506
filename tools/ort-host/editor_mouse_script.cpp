/*
 * Turns a mouse script's text into ScriptSteps. Each line is split into words, blank and '#' lines
 * are skipped, the first word picks the step, and every number is checked against a fixed range. A
 * LineReader made per line puts the script's name and line number in front of every error. Parsing
 * throws a ToolError at the first bad line, so no partial list is ever returned. readMouseScript
 * reads the whole file and uses its path as the name.
 */
#include "editor_mouse_script.h"

#include <cstdio>
#include <cstring>
#include <sstream>

#include "read_file.h"
#include "tool_error.h"

namespace {

constexpr long kLowestCoordinate = -32768;
constexpr long kHighestCoordinate = 65535;
// 3600000 ms is one hour; 600000 ms is ten minutes.
constexpr long kLongestWaitMs = 3600000;
constexpr long kLongestProcessMs = 600000;

// A word of the script as the messages show it, in quotes: a script is any
// file, and its bytes must neither end the message early (NUL) nor reach
// the terminal as control sequences.
std::string shown(const std::string& word) {
    std::string result = "\"";
    for (const char c : word) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            result += '\\';
            result += c;
        } else if (byte >= 0x20 && byte < 0x7F) {
            result += c;
        } else {
            char escaped[5];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
            result += escaped;
        }
    }
    return result + "\"";
}

// Splits on blank, tab and carriage return, and a run of separators yields no empty words, so "
// move\t1  2\r" gives move, 1 and 2.
std::vector<std::string> wordsOf(const std::string& line) {
    std::vector<std::string> words;
    std::string word;
    for (const char c : line) {
        if (c == ' ' || c == '\t' || c == '\r') {
            if (!word.empty()) words.push_back(word);
            word.clear();
        } else {
            word += c;
        }
    }
    if (!word.empty()) words.push_back(word);
    return words;
}

class LineReader {
public:
    LineReader(const std::string& name, int number) : where_(name + " line " + std::to_string(number) + ": ") {}

    [[noreturn]] void fail(const std::string& what) const { throw ToolError(where_ + what); }

    // The first character must be '-' or a digit, which shuts out the leading blanks and '+' that
    // stol would accept. `used` must reach the end, so "12px" fails. A value too large for long
    // makes stol throw, and that is reported with the same message. For example "70000" given as X
    // fails because it is above 65535.
    long whole(const std::string& word, long low, long high, const char* what) const {
        std::size_t used = 0;
        long value = 0;
        bool ok = !word.empty() && (word[0] == '-' || (word[0] >= '0' && word[0] <= '9'));
        if (ok) {
            try {
                value = std::stol(word, &used);
            } catch (const std::exception&) {
                ok = false;
            }
        }
        if (!ok || used != word.size() || value < low || value > high)
            fail("bad " + std::string(what) + " " + shown(word) + ": give a whole number from " + std::to_string(low) +
                 " to " + std::to_string(high));
        return value;
    }

    // `count` is the most words allowed. words[0] always exists because empty lines never reach
    // here.
    OrtEditorEvent point(VstInt32 kind, const std::vector<std::string>& words, std::size_t count) const {
        if (words.size() < 3) fail(shown(words[0]) + " needs X and Y");
        if (words.size() > count) fail("unexpected " + shown(words[count]));
        OrtEditorEvent event{kind, 0, 0, 0};
        event.x = static_cast<VstInt32>(whole(words[1], kLowestCoordinate, kHighestCoordinate, "X"));
        event.y = static_cast<VstInt32>(whole(words[2], kLowestCoordinate, kHighestCoordinate, "Y"));
        return event;
    }

private:
    std::string where_;
};

ScriptStep eventStep(const OrtEditorEvent& event) {
    ScriptStep step;
    step.event = event;
    return step;
}

// What follows "answer" and one blank, to the end of the line: a path may
// hold blanks of its own.
ScriptStep answerStep(std::string line, const LineReader& reader) {
    // This works on the raw line rather than its words, so a trailing carriage return is stripped
    // here by hand.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // This is the first non-blank plus six letters plus the one separator. In "  answer my
    // file.wav" that is 2+6+1=9, giving "my file.wav". In "answer  x" the second blank belongs to
    // the path, and a bare "answer" gives 7 >= 6, which is rejected.
    const std::size_t pathStart = line.find_first_not_of(" \t\r") + std::strlen("answer") + 1;
    if (pathStart >= line.size()) reader.fail("give answer PATH");
    ScriptStep step;
    step.kind = ScriptStep::Kind::answer;
    step.path = line.substr(pathStart);
    // The path travels as a C string: a NUL would cut it short.
    if (step.path->find('\0') != std::string::npos) reader.fail("bad path " + shown(*step.path) + ": it holds a NUL");
    return step;
}

ScriptStep parseLine(const std::string& line, const std::vector<std::string>& words, const LineReader& reader) {
    const std::string& verb = words[0];
    if (verb == "down") {
        // A press allows up to five words: X, Y and up to two keys.
        OrtEditorEvent event = reader.point(ortEditorPress, words, 5);
        for (std::size_t i = 3; i < words.size(); ++i) {
            const VstInt32 key = words[i] == "shift" ? ortEditorShift : words[i] == "ctrl" ? ortEditorControl : 0;
            if (key == 0) reader.fail("unknown key " + shown(words[i]) + ": give shift or ctrl");
            // Each key may appear once; the check tests the bit that is already set in modifiers.
            if (event.modifiers & key) reader.fail(shown(words[i]) + " given twice");
            event.modifiers |= key;
        }
        return eventStep(event);
    }
    if (verb == "move") return eventStep(reader.point(ortEditorMove, words, 3));
    if (verb == "up") return eventStep(reader.point(ortEditorRelease, words, 3));
    if (verb == "wait") {
        if (words.size() != 2) reader.fail("give wait MS");
        // A wait travels as an event whose second field holds the milliseconds.
        return eventStep({ortEditorWait, static_cast<VstInt32>(reader.whole(words[1], 0, kLongestWaitMs, "MS")), 0, 0});
    }
    if (verb == "paint" || verb == "cancel") {
        if (words.size() != 1) reader.fail("unexpected " + shown(words[1]));
        if (verb == "paint") return eventStep({ortEditorPaint, 0, 0, 0});
        // A cancel is an answer step whose path is left empty.
        ScriptStep step;
        step.kind = ScriptStep::Kind::answer;
        return step;
    }
    if (verb == "answer") return answerStep(line, reader);
    if (verb == "process") {
        if (words.size() != 2) reader.fail("give process MS");
        ScriptStep step;
        step.kind = ScriptStep::Kind::process;
        step.milliseconds = reader.whole(words[1], 0, kLongestProcessMs, "MS");
        return step;
    }
    // fail never returns, so no step is needed after it.
    reader.fail("unknown event " + shown(verb) + ": give down, move, up, wait, paint, answer, cancel or process");
}

}  // namespace

std::vector<ScriptStep> parseMouseScript(const std::string& text, const std::string& name) {
    std::vector<ScriptStep> steps;
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    // The line number counts every line, skipped ones included, so messages point at the file's
    // real line.
    while (std::getline(lines, line)) {
        ++number;
        const std::vector<std::string> words = wordsOf(line);
        // words[0][0] exists because wordsOf never yields an empty word.
        if (words.empty() || words[0][0] == '#') continue;
        steps.push_back(parseLine(line, words, LineReader(name, number)));
    }
    return steps;
}

std::vector<ScriptStep> readMouseScript(const std::string& path) {
    const std::vector<char> bytes = readWholeFile(path);
    return parseMouseScript(std::string(bytes.begin(), bytes.end()), path);
}
