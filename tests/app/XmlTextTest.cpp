#include "app/files/XmlText.h"

#include <gtest/gtest.h>
#include <tinyxml.h>

#include <cstring>

#include <sys/mman.h>
#include <unistd.h>

namespace {

// Texts in UTF-8 mode (they have a declaration) that end inside a
// multi-byte character; the second came from fuzzing the object registry.
const char* const kCutTexts[] = {
    "<?xml ?><a>x\xe1",
    "<?xml ?>\n<Objects>\n<Object File=\"a\" ClassName=\"b\"/>\n\xc5\xd0\xb0\x9d\x95 s>\n\xe1",
    "<?xml ?><a b=\"\xf0",
    "<?xml ?><a>\xe1",
};

// Parses bytes laid at the very end of a page whose next page cannot be
// read, so that any read past them faults: whether the parser found the
// text broken.
bool ParseAtPageEnd(const std::string& bytes)
{
    const size_t page = static_cast<size_t>(sysconf(_SC_PAGESIZE));
    void* mapped = mmap(nullptr, 2 * page, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED) {
        ADD_FAILURE() << "no pages to parse in";
        return false;
    }
    char* memory = static_cast<char*>(mapped);
    EXPECT_EQ(mprotect(memory + page, page, PROT_NONE), 0);
    char* at = memory + page - bytes.size() - 1;
    std::memcpy(at, bytes.data(), bytes.size());
    at[bytes.size()] = '\0';
    TiXmlDocument document;
    document.Parse(at);
    munmap(memory, 2 * page);
    return document.Error();
}

TEST(XmlTextDeathTest, TheParserReadsPastACutCharacter)
{
    for (const char* text : kCutTexts)
        EXPECT_DEATH(ParseAtPageEnd(text), "") << text;
}

TEST(XmlTextTest, ThePaddedTextStopsTheParserInsideIt)
{
    // Each cut text is read to its end and found broken, without a fault.
    for (const char* text : kCutTexts)
        EXPECT_TRUE(ParseAtPageEnd(PaddedXmlText(text))) << text;
    // A whole text padded the same way still parses.
    EXPECT_FALSE(ParseAtPageEnd(PaddedXmlText("<?xml ?><a b=\"\xc3\xa9\">x</a>")));
}

TEST(XmlTextTest, AWholeDocumentParsesAndABrokenOneSaysWhy)
{
    TiXmlDocument document;
    EXPECT_TRUE(ParseXmlText(document, "<Objects><Object File=\"k\" ClassName=\"Hero\"/></Objects>"));
    ASSERT_NE(document.FirstChildElement("Objects"), nullptr);
    TiXmlDocument broken;
    EXPECT_FALSE(ParseXmlText(broken, "<Objects><Object File=\"k\""));
    EXPECT_STRNE(broken.ErrorDesc(), "");
}

}  // namespace
