/*
 * Tests namespace_patch's byte rewrite and its file form against exact expected bytes.
 * AdjustedRequestBytes is expected to do three things. It adds an xmlns attribute with the given
 * namespace to the first bare start tag of each of five element names, matched in exact case and
 * only when the tag has no attributes. It turns every line break into CR LF. All other bytes,
 * 8-bit or 16-bit, pass through unit for unit. Input with NUL bytes that is not UTF-16 must throw
 * std::runtime_error; AdjustSavedRequest rewrites a file with the shared types namespace and
 * leaves a refused file unchanged.
 */
#include "namespace_patch/namespace_patch.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>

#include "files/files.h"
#include "query_documents/namespaces.h"
#include "test_support/test_support.h"

namespace {

// Kept short so the expected bytes can spell out the inserted attribute, xmlns="urn:t", literally.
constexpr std::string_view kNs = "urn:t";

// Each row of a table is named by its `name` field.
template <class Case>
std::string CaseName(const testing::TestParamInfo<Case>& row) {
  // gtest takes this as each instance's name, so every name must be unique in its suite and made
  // only of letters, digits or underscores.
  return row.param.name;
}

// One row: the input bytes and the exact bytes AdjustedRequestBytes must return for them.
struct AdjustCase {
  const char* name;
  std::string input;
  std::string expected;
};

class AdjustBytes : public testing::TestWithParam<AdjustCase> {};

// Whole strings are compared, so one stray byte or one missing CR fails the row.
TEST_P(AdjustBytes, GivesExactlyTheExpectedBytes) {
  EXPECT_EQ(namespace_patch::AdjustedRequestBytes(GetParam().input, kNs), GetParam().expected);
}

// MixedBreaksEachOneCrLf traces as follows. CR LF stays. CR CR LF is a lone CR and then a pair,
// giving two CR LF. LF CR is two lone breaks, giving two. LF LF gives two as well. The empty row
// checks that nothing, not even a break, is added to empty input.
INSTANTIATE_TEST_SUITE_P(
    Cases, AdjustBytes,
    testing::Values(
        AdjustCase{"AllFiveTagsInOrder",
                   "<a><Numero>4</Numero><Serie>1</Serie><Tipo>1</Tipo><Cnpj>9</Cnpj>"
                   "<InscricaoMunicipal>5</InscricaoMunicipal></a>",
                   "<a><Numero xmlns=\"urn:t\">4</Numero><Serie xmlns=\"urn:t\">1</Serie>"
                   "<Tipo xmlns=\"urn:t\">1</Tipo><Cnpj xmlns=\"urn:t\">9</Cnpj>"
                   "<InscricaoMunicipal xmlns=\"urn:t\">5</InscricaoMunicipal></a>"},
        AdjustCase{"OnlyTheFirstOccurrenceAndExactCase",
                   "<Serie>1</Serie><Serie>2</Serie><serie>3</serie>",
                   "<Serie xmlns=\"urn:t\">1</Serie><Serie>2</Serie><serie>3</serie>"},
        AdjustCase{"TagsInAnyOrderEachFirstOne", "<Tipo>1</Tipo><Numero>2</Numero><Tipo/>",
                   "<Tipo xmlns=\"urn:t\">1</Tipo><Numero xmlns=\"urn:t\">2</Numero><Tipo/>"},
        AdjustCase{"StartTagsWithAttributesOrEmptyAreNotMatched",
                   "<Numero a=\"1\">4</Numero><Cnpj/>", "<Numero a=\"1\">4</Numero><Cnpj/>"},
        AdjustCase{"LoneLineFeeds", "<a>\n<b/>\n</a>\n", "<a>\r\n<b/>\r\n</a>\r\n"},
        AdjustCase{"LoneCarriageReturns", "<a>\r<b/>\r</a>", "<a>\r\n<b/>\r\n</a>"},
        AdjustCase{"MixedBreaksEachOneCrLf", "a\r\nb\r\r\nc\n\rd\n\ne",
                   "a\r\nb\r\n\r\nc\r\n\r\nd\r\n\r\ne"},
        AdjustCase{"NoFinalBreakAddedNorBomNorEmptyInput", "", ""},
        AdjustCase{"EightBitBytesPassUntouched", "\xEF\xBB\xBF<Serie>\xC3\xA7\xE9\xFF</Serie>",
                   "\xEF\xBB\xBF<Serie xmlns=\"urn:t\">\xC3\xA7\xE9\xFF</Serie>"}),
    CaseName<AdjustCase>);

// Each UTF-16 code unit as two bytes in that order.
std::string Utf16Bytes(std::u16string_view text, bool little) {
  // For U+4E2D, little gives the bytes 2D 4E and big gives 4E 2D; U+1D11E is the two units D834
  // DD1E, each written in turn, so it becomes four bytes.
  std::string bytes;
  for (const char16_t unit : text) {
    const char low = static_cast<char>(unit & 0xFF);
    // unit >> 8 promotes to int and yields the top byte; the cast to char keeps its bit pattern.
    const char high = static_cast<char>(unit >> 8);
    bytes += little ? low : high;
    bytes += little ? high : low;
  }
  return bytes;
}

// Byte order, and whether a U+FEFF mark leads the text; all four combinations are run.
struct Utf16Case {
  const char* name;
  bool little;
  bool bom;
};

class AdjustUtf16 : public testing::TestWithParam<Utf16Case> {};

// A 16-bit document keeps its byte order and its mark, and every character, including
// unpaired surrogates, comes back unit for unit.
TEST_P(AdjustUtf16, KeepsEncodingMarkAndContent) {
  const std::u16string mark = GetParam().bom ? u"\uFEFF" : u"";
  const std::u16string body =
      u"<?xml version=\"1.0\" encoding=\"UTF-16\"?>\n<a><Numero>4</Numero>"
      u"<Serie>\u00E7\u4E2D\U0001D11E\xD800</Serie></a>\n";
  // The expected text differs from the input only by two xmlns attributes and each LF becoming CR
  // LF, so the declaration's line break and the final one are rewritten in 16-bit units too; the
  // lone D800 unit inside Serie checks that an unpaired surrogate passes.
  const std::u16string adjusted =
      u"<?xml version=\"1.0\" encoding=\"UTF-16\"?>\r\n<a><Numero xmlns=\"urn:t\">4</Numero>"
      u"<Serie xmlns=\"urn:t\">\u00E7\u4E2D\U0001D11E\xD800</Serie></a>\r\n";
  EXPECT_EQ(namespace_patch::AdjustedRequestBytes(Utf16Bytes(mark + body, GetParam().little), kNs),
            Utf16Bytes(mark + adjusted, GetParam().little));
}

INSTANTIATE_TEST_SUITE_P(Orders, AdjustUtf16,
                         testing::Values(Utf16Case{"LittleEndianWithMark", true, true},
                                         Utf16Case{"BigEndianWithMark", false, true},
                                         Utf16Case{"LittleEndianWithoutMark", true, false},
                                         Utf16Case{"BigEndianWithoutMark", false, false}),
                         CaseName<Utf16Case>);

// Text with NUL bytes that is not UTF-16 cannot be adjusted without damage: it is refused.
TEST(AdjustBytes, RefusesNulBytesThatAreNotUtf16) {
  // Three refusals: twelve bytes in four-byte units, five bytes that cannot form whole 16-bit
  // units, and 8-bit text with a single NUL inside an element.
  const std::string utf32(std::string_view("\xFF\xFE\0\0<\0\0\0a\0\0\0", 12));
  const std::string oddLength(std::string_view("<\0a\0>", 5));
  const std::string eightBitWithNul(std::string_view("<a>\0</a>", 8));
  for (const std::string& bytes : {utf32, oddLength, eightBitWithNul}) {
    EXPECT_THROW(namespace_patch::AdjustedRequestBytes(bytes, kNs), std::runtime_error);
  }
}

// Fixture: each test writes its file into dir_, whose Write gives back the file's path.
class AdjustFile : public testing::Test {
 protected:
  test_support::TempFolder dir_;
};

TEST_F(AdjustFile, RewritesTheFileWithTheSharedTypesNamespace) {
  // No namespace is passed: the expected bytes use query_documents::TypesNamespace, and the lone
  // LF and the two-byte character are checked in the file as they are in memory.
  const auto path = dir_.Write("r.xml", "<a>\n<Cnpj>\xC3\xA7</Cnpj></a>");
  namespace_patch::AdjustSavedRequest(path);
  EXPECT_EQ(files::ReadFileBytes(path),
            "<a>\r\n<Cnpj xmlns=\"" + query_documents::TypesNamespace + "\">\xC3\xA7</Cnpj></a>");
}

TEST_F(AdjustFile, LeavesARefusedFileAsItWas) {
  const std::string utf32(std::string_view("<\0\0\0\n\0\0\0", 8));
  const auto path = dir_.Write("r.xml", utf32);
  // The throw must come before anything is written, as the file's bytes are compared afterwards
  // with what was first written.
  EXPECT_THROW(namespace_patch::AdjustSavedRequest(path), std::runtime_error);
  EXPECT_EQ(files::ReadFileBytes(path), utf32);
}

}  // namespace
