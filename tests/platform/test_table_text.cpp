/*
 * Tests TableText, which holds a text as lines split at LF, CR or CR LF and saves it with CR LF
 * breaks, and also tests its LineStarts index. Parametrised cases give the lines and the saved
 * text for each kind of break. Each of these cases is saved three ways: as a new working file, as
 * a new user file, and as a user file that has a second hard-linked name. Other tests cover
 * reading past the last line, setLine and clear, and loading and saving real files through
 * FilePath pairs. They also cover errors that quote the native path, equality whatever the breaks,
 * adopted text, large saves that take several pieces, and line offsets above 32 bits.
 */
#include "platform/app_error.h"
#include "platform/table_text.h"

#include "file_fixtures.h"

#include <gtest/gtest.h>

#include <ostream>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// name is used only for printing and for naming the instance; text is the input, lines the
// expected split and savedAs the expected saved bytes.
struct SplitCase {
    const char* name;
    std::string text;
    std::vector<std::string> lines;
    std::string savedAs;
    // gtest prints this name for the case instead of dumping its fields.
    friend void PrintTo(const SplitCase& c, std::ostream* out) { *out << c.name; }
};

class TableTextSplit : public testing::TestWithParam<SplitCase> {};

TEST_P(TableTextSplit, SplitsAtEveryBreakAndSavesWithCrLf)
{
    const SplitCase& c = GetParam();
    TableText table(c.text);
    EXPECT_EQ(table.lines(), c.lines);
    EXPECT_EQ(table.text(), c.savedAs);
}

// A text whose breaks are not all CR LF is saved a piece at a time; the file must hold exactly the saved
// text whichever way it is replaced: a new working file, a new user file, or a user file written in place
// through a second name (there the size given for the pieces decides where the old content is cut).
TEST_P(TableTextSplit, EverySaveWritesTheTextWithCrLf)
{
    const SplitCase& c = GetParam();
    const TableText table(c.text);
    TempFolder folder;
    // The 40 bytes are longer than any case's saved text, so writing in place must cut off the old
    // tail.
    writePlain(folder / "linked.txt", std::string(40, 'x'));
    fs::create_hard_link(folder / "linked.txt", folder / "second name.txt");
    const struct {
        const char* name;
        SaveKind kind;
    } saves[] = {
        {"working.txt", SaveKind::Working}, {"user.txt", SaveKind::User}, {"linked.txt", SaveKind::User}};
    for (const auto& save : saves) {
        table.saveToFile(pathIn(folder, save.name), save.kind);
        EXPECT_EQ(readPlain(folder / save.name), c.savedAs) << save.name;
    }
    EXPECT_EQ(fs::hard_link_count(folder / "linked.txt"), 2u) << "written in place";
}

// The last argument names each instance after its case, so the names must be valid test names
// without blanks.
INSTANTIATE_TEST_SUITE_P(
    Breaks, TableTextSplit,
    testing::Values(SplitCase{"Empty", "", {}, ""},
                    SplitCase{"OneLineNoBreak", "10 1.5", {"10 1.5"}, "10 1.5"},
                    SplitCase{"FinalBreakIsNotALine", "a\r\nb\r\n", {"a", "b"}, "a\r\nb\r\n"},
                    SplitCase{"LfOnly", "a\nb\n", {"a", "b"}, "a\r\nb\r\n"},
                    SplitCase{"CrOnly", "a\rb", {"a", "b"}, "a\r\nb"},
                    SplitCase{"MixedBreaks", "a\r\nb\nc\rd", {"a", "b", "c", "d"}, "a\r\nb\r\nc\r\nd"},
                    SplitCase{"LfCrIsTwoBreaks", "a\n\rb", {"a", "", "b"}, "a\r\n\r\nb"},
                    SplitCase{"EmptyLinesKept", "\r\n\r\nx", {"", "", "x"}, "\r\n\r\nx"},
                    SplitCase{"OnlyABreak", "\n", {""}, "\r\n"},
                    SplitCase{
                        "BytesNotUtf8", "\xff\xfe 1\n\x80", {"\xff\xfe 1", "\x80"}, "\xff\xfe 1\r\n\x80"},
                    SplitCase{"NulBytesKept",
                              std::string("a\0b\nc", 5),
                              {std::string("a\0b", 3), "c"},
                              std::string("a\0b\r\nc", 6)}),
    [](const testing::TestParamInfo<SplitCase>& info) { return info.param.name; });

// An index past the end or below zero reads as an empty line, not as an error.
TEST(TableText, LinePastTheEndIsEmpty)
{
    TableText table("a\nb");
    EXPECT_EQ(table.line(1), "b");
    EXPECT_EQ(table.line(2), "");
    EXPECT_EQ(table.line(-1), "");
}

// With two lines, setLine(2) appends a third line, while setLine(7) is past count and changes
// nothing.
TEST(TableText, SetLineReplacesOrAppends)
{
    TableText table("a\nb");
    table.setLine(0, "x");
    table.setLine(2, "c");
    table.setLine(7, "ignored");
    EXPECT_EQ(table.lines(), (std::vector<std::string>{"x", "b", "c"}));
    table.clear();
    EXPECT_EQ(table.count(), 0);
    EXPECT_EQ(table.text(), "");
}

class TableTextFiles : public testing::Test {
  protected:
    void SetUp() override
    {
        // The folder name contains the process id, so separate test processes do not share it;
        // TearDown removes it with everything in it.
        folder_ = std::filesystem::temp_directory_path() / ("specdesk-tabletext-" + std::to_string(getpid()));
        std::filesystem::create_directories(folder_);
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    FilePath file(const std::string& name) const { return {"C://" + name, folder_ / name}; }
    static std::string bytesOf(const FilePath& file)
    {
        // Binary mode reads CR LF back unchanged.
        std::ifstream in(file.native, std::ios::binary);
        std::ostringstream out;
        out << in.rdbuf();
        return out.str();
    }

    std::filesystem::path folder_;
};

TEST_F(TableTextFiles, LoadAndSaveComeBackByteForByteWithCrLf)
{
    const FilePath source = file("in.txt");
    // LF, CR LF and a final empty line give three lines; the save ends each one with CR LF.
    std::ofstream(source.native, std::ios::binary) << "10 1.5\n11 \xe9\r\n\n";
    TableText table;
    table.loadFromFile(source);
    ASSERT_EQ(table.count(), 3);
    const FilePath copy = file("out.txt");
    table.saveToFile(copy);
    EXPECT_EQ(bytesOf(copy), "10 1.5\r\n11 \xe9\r\n\r\n");
}

TEST_F(TableTextFiles, MissingFileIsAFileErrorNamingTheRealPath)
{
    TableText table("kept");
    const FilePath absent = file("absent.txt");
    try {
        table.loadFromFile(absent);
        FAIL() << "loading a missing file must fail";
    } catch (const FileError& error) {
        EXPECT_NE(std::string(error.what()).find("\"" + absent.native.string() + "\""), std::string::npos)
            << error.what();
    }
    // A failed load leaves the lines that were there before.
    EXPECT_EQ(table.lines(), std::vector<std::string>{"kept"});
}

TEST_F(TableTextFiles, SaveIntoMissingFolderFailsAndLeavesNothing)
{
    // The parent folder does not exist, so the save throws FileError and leaves no file behind.
    const FilePath target{"C://nowhere//x.txt", folder_ / "nowhere" / "x.txt"};
    EXPECT_THROW(TableText("a").saveToFile(target), FileError);
    EXPECT_FALSE(std::filesystem::exists(target.native));
}

} // namespace

namespace {

// The text is kept as it came (any breaks) with an index of line starts: a replaced line must not
// disturb its neighbours, and the lines must read back the same whatever breaks the text had.
TEST(TableText, ReplacingALineKeepsTheOthersUnderEveryBreak)
{
    // The last text gives four lines, "a", "", "bb" and "c", because LF then CR counts as two
    // breaks.
    for (const char* text : {"a\nbb\nc", "a\r\nbb\r\nc\r\n", "a\rbb\rc\r", "a\n\rbb\r\nc"}) {
        TableText table(text);
        const std::vector<std::string> before = table.lines();
        table.setLine(1, "longer line");
        table.setLine(0, "");
        std::vector<std::string> want = before;
        want[1] = "longer line";
        want[0] = "";
        EXPECT_EQ(table.lines(), want) << text;
        table.setLine(table.count() - 1, "last\r"); // a line may end in CR without eating its break
        want.back() = "last\r";
        EXPECT_EQ(table.lines(), want) << text;
    }
}

TEST(TableText, EqualWhateverBreaksTheTextHad)
{
    // Equality depends on the lines and on whether the text ends with a break, not on which break
    // characters were used.
    EXPECT_EQ(TableText("a\nb\n"), TableText("a\r\nb\r\n"));
    EXPECT_EQ(TableText("a\rb"), TableText("a\r\nb"));
    EXPECT_FALSE(TableText("a\nb") == TableText("a\nb\n")) << "a final break is part of the text";
    EXPECT_FALSE(TableText("a\nb") == TableText("a\nc"));
}

TEST(TableText, AdoptedTextIsSplitAsACopiedOne)
{
    TableText adopted;
    // adoptText takes the string by rvalue; the result must split and save just like the same text
    // passed to the constructor.
    adopted.adoptText(std::string("1 2\n3 4\r\n"));
    EXPECT_EQ(adopted, TableText("1 2\n3 4\r\n"));
    EXPECT_EQ(adopted.text(), "1 2\r\n3 4\r\n");
}

TEST_F(TableTextFiles, ALargeTableWithOtherBreaksIsSavedWholeWithCrLf)
{
    // More than one piece of the save (a piece is about half a megabyte), with LF and CR breaks, and
    // lines longer than a piece among them.
    std::string text;
    std::string want;
    // The loop builds about 3 MB of text. Lines with i % 20000 == 7, that is i = 7, 20007 and so
    // on, are 700000 + i eights, longer than a piece. Every third line ends with a lone CR and the
    // rest with LF, while want always uses CR LF.
    for (int i = 0; text.size() < 3'000'000; ++i) {
        const std::string line = i % 20'000 == 7 ? std::string(700'000 + i, '8')
                                                 : std::to_string(4000 + i) + (i % 3 == 0 ? " 1.5" : " 1.25");
        text += line + (i % 3 == 0 ? "\r" : "\n");
        want += line + "\r\n";
    }
    const TableText table(text);
    const FilePath saved = file("large.txt");
    table.saveToFile(saved);
    // EXPECT_TRUE with == keeps gtest from printing megabytes on failure; the message gives the
    // sizes instead.
    EXPECT_TRUE(bytesOf(saved) == want) << "saved " << bytesOf(saved).size() << " bytes of " << want.size();
    // The same pieces written in place over a longer file through a second name.
    std::ofstream(folder_ / "longer.txt", std::ios::binary) << want << want;
    std::filesystem::create_hard_link(folder_ / "longer.txt", folder_ / "other.txt");
    table.saveToFile(file("other.txt"), SaveKind::User);
    EXPECT_TRUE(bytesOf(file("longer.txt")) == want) << "saved " << bytesOf(file("longer.txt")).size();
}

TEST(LineStarts, OffsetsBeyondFourGibibytesComeBackWhole)
{
    // gib4 is 2^32; the offsets just below, at and above it check that LineStarts keeps all 64
    // bits, and a repeated value is kept as its own entry.
    constexpr std::size_t gib4 = std::size_t{1} << 32;
    const std::vector<std::size_t> offsets = {0,        17,           gib4 - 1,     gib4,
                                              gib4 + 5, 3 * gib4 + 2, 3 * gib4 + 2, 5 * gib4};
    LineStarts starts;
    for (std::size_t offset : offsets)
        starts.push_back(offset);
    ASSERT_EQ(starts.size(), offsets.size());
    for (std::size_t i = 0; i < offsets.size(); ++i)
        EXPECT_EQ(starts[i], offsets[i]) << i;
    // shiftFrom(2, 7) adds 7 to every entry from index 2 on: gib4 - 1 becomes gib4 + 6 and 5 *
    // gib4 becomes 5 * gib4 + 7, while index 1 stays 17.
    starts.shiftFrom(2, 7);
    EXPECT_EQ(starts[1], 17u);
    EXPECT_EQ(starts[2], gib4 + 6);
    EXPECT_EQ(starts[7], 5 * gib4 + 7);
}

} // namespace
