// The encodings of files on Windows. libxml2 is built there without iconv, so by itself it reads
// and writes only UTF-8, UTF-16, ASCII and ISO-8859-x; a file declared windows-1252, common on
// Brazilian Windows and read on Linux through iconv, would fail to open. Each code page below
// becomes a libxml2 encoding handler that converts through Windows' own tables
// (MultiByteToWideChar, WideCharToMultiByte), registered under the names declarations use.
#include <libxml/encoding.h>
#include <windows.h>

#include <array>
#include <cstring>
#include <string>
#include <string_view>

#include "binding/text.h"
#include "binding/xml.h"

namespace binding::xml {

namespace {

// libxml2's conversion contract: convert what fits in *outlen bytes of `out`, set *inlen and
// *outlen to the bytes read and written, and return the bytes written; or stop at input that
// cannot be converted (an invalid byte sequence, a character the code page lacks) and return
// -2, *inlen telling where. Where it may, libxml2 then writes that character as a reference.
// A character cut off at the end of `in` is left for the next call, which starts with it.
constexpr int kConversionFailed = -2;

int Finish(int* inlen, int* outlen, int read, int written, bool failed) {
  *inlen = read;
  *outlen = written;
  return failed ? kConversionFailed : written;
}

int Decode(UINT page, unsigned char* out, int* outlen, const unsigned char* in, int* inlen) {
  int read = 0;
  int written = 0;
  while (read < *inlen) {
    if (in[read] < 0x80) {  // ASCII is itself in every code page registered here
      if (written == *outlen) break;
      out[written++] = in[read++];
      continue;
    }
    const int size = IsDBCSLeadByteEx(page, in[read]) ? 2 : 1;
    if (read + size > *inlen) break;
    std::array<wchar_t, 2> units{};
    const int count =
        MultiByteToWideChar(page, MB_ERR_INVALID_CHARS, reinterpret_cast<const char*>(in + read),
                            size, units.data(), static_cast<int>(units.size()));
    if (count == 0) return Finish(inlen, outlen, read, written, true);
    const std::string utf8 = Utf16ToUtf8(std::u16string_view(
        reinterpret_cast<const char16_t*>(units.data()), static_cast<std::size_t>(count)));
    if (written + static_cast<int>(utf8.size()) > *outlen) break;
    std::memcpy(out + written, utf8.data(), utf8.size());
    written += static_cast<int>(utf8.size());
    read += size;
  }
  return Finish(inlen, outlen, read, written, false);
}

int Encode(UINT page, unsigned char* out, int* outlen, const unsigned char* in, int* inlen) {
  int read = 0;
  int written = 0;
  while (read < *inlen) {
    const unsigned char lead = in[read];
    if (lead < 0x80) {
      if (written == *outlen) break;
      out[written++] = in[read++];
      continue;
    }
    // libxml2 hands over UTF-8 of its own making; anything else fails below as U+FFFD.
    const int size = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
    if (read + size > *inlen) break;
    const std::u16string wide =
        Utf8ToUtf16(std::string_view(reinterpret_cast<const char*>(in + read), size));
    std::array<char, 4> bytes{};
    BOOL lost = FALSE;
    // No best fit: a character the page lacks is not quietly written as a look-alike.
    const int count = WideCharToMultiByte(page, WC_NO_BEST_FIT_CHARS,
                                          reinterpret_cast<const wchar_t*>(wide.data()),
                                          static_cast<int>(wide.size()), bytes.data(),
                                          static_cast<int>(bytes.size()), nullptr, &lost);
    if (count == 0 || lost) return Finish(inlen, outlen, read, written, true);
    if (written + count > *outlen) break;
    std::memcpy(out + written, bytes.data(), static_cast<std::size_t>(count));
    written += count;
    read += size;
  }
  return Finish(inlen, outlen, read, written, false);
}

// libxml2 gives a handler no context, so each code page has functions of its own.
template <UINT Page>
int DecodeFrom(unsigned char* out, int* outlen, const unsigned char* in, int* inlen) {
  return Decode(Page, out, outlen, in, inlen);
}
template <UINT Page>
int EncodeTo(unsigned char* out, int* outlen, const unsigned char* in, int* inlen) {
  return Encode(Page, out, outlen, in, inlen);
}

struct CodePage {
  UINT number;
  xmlCharEncodingInputFunc decode;
  xmlCharEncodingOutputFunc encode;
  const char* name;                    // as declarations name it
  std::array<const char*, 3> aliases;  // other names in use, as many as there are
};

template <UINT Page>
constexpr CodePage Known(const char* name, std::array<const char*, 3> aliases) {
  return {Page, &DecodeFrom<Page>, &EncodeTo<Page>, name, aliases};
}

// The ANSI code pages of every Windows locale, then the DOS and KOI8 ones still met in files.
// libxml2 holds at most 50 handlers, about 22 of them its own: these fit beside them.
constexpr std::array kCodePages = {
    Known<1252>("windows-1252", {"cp1252"}),  // Western: Portuguese, Spanish, English, ...
    Known<1250>("windows-1250", {"cp1250"}),  // Central European
    Known<1251>("windows-1251", {"cp1251"}),  // Cyrillic
    Known<1253>("windows-1253", {"cp1253"}),  // Greek
    Known<1254>("windows-1254", {"cp1254"}),  // Turkish
    Known<1255>("windows-1255", {"cp1255"}),  // Hebrew
    Known<1256>("windows-1256", {"cp1256"}),  // Arabic
    Known<1257>("windows-1257", {"cp1257"}),  // Baltic
    Known<1258>("windows-1258", {"cp1258"}),  // Vietnamese
    Known<874>("windows-874", {"cp874"}),     // Thai
    Known<932>("Shift_JIS", {"windows-31j", "cp932", "sjis"}),
    Known<936>("GBK", {"cp936", "gb2312"}),  // as Windows names it, 936 reads GB2312 too
    Known<949>("ks_c_5601-1987", {"cp949", "windows-949"}),
    Known<950>("Big5", {"cp950"}),
    Known<437>("IBM437", {"cp437"}),
    Known<850>("IBM850", {"cp850"}),
    Known<866>("IBM866", {"cp866"}),
    Known<20866>("KOI8-R", {}),
    Known<21866>("KOI8-U", {}),
};

}  // namespace

void RegisterPlatformEncodings() {
  for (const CodePage& page : kCodePages) {
    if (!IsValidCodePage(page.number)) continue;
    // libxml2 keeps the handler, and finds it by name, for the life of the process.
    xmlNewCharEncodingHandler(page.name, page.decode, page.encode);
    for (const char* alias : page.aliases)
      if (alias != nullptr) xmlAddEncodingAlias(page.name, alias);
  }
}

}  // namespace binding::xml
