// Keys as users hold them: PKCS#12 files (modern, legacy-encrypted, with their chain, without a
// password) and PEM keys, plain or encrypted, with their certificate beside them or inside; the
// password asked only when one is needed, a wrong one told apart from a file that is no key.

#include <gtest/gtest.h>

#include <optional>

#include "signatures/signatures.h"
#include "signatures/testing/test_keys.h"
#include "test_support/test_support.h"

namespace signatures {
namespace {

using testing::Keys;
using testing::TestKeys;

// A prompt that answers `answer` and counts how often it was asked.
struct Prompt {
  std::string answer = testing::kPassword;
  int asked = 0;
  PasswordPrompt Asking() {
    return [this] {
      ++asked;
      return Password::FirstLineOf(answer);
    };
  }
};

struct KeyCase {
  const char* name;
  std::filesystem::path TestKeys::*key;
  std::filesystem::path TestKeys::*certificate;  // null: none named
  bool needsPassword;
};

const KeyCase kKeyCases[] = {
    {"Pkcs12", &TestKeys::company, nullptr, true},
    {"LegacyPkcs12", &TestKeys::companyLegacy, nullptr, true},
    {"Pkcs12WithChain", &TestKeys::companyChain, nullptr, true},
    {"Pkcs12WithoutPassword", &TestKeys::unprotected, nullptr, false},
    {"PemKeyAndCertificate", &TestKeys::companyKey, &TestKeys::companyCertificate, false},
    {"EncryptedPemKey", &TestKeys::companyKeyEncrypted, &TestKeys::companyCertificate, true},
    {"PemHoldingBoth", &TestKeys::companyKeyAndCertificate, nullptr, false},
};

void PrintTo(const KeyCase& c, std::ostream* out) { *out << c.name; }

class KeyFiles : public ::testing::TestWithParam<KeyCase> {};

TEST_P(KeyFiles, LoadWithTheSignersCertificateAskingThePasswordOnlyWhenNeeded) {
  const KeyCase& c = GetParam();
  Prompt prompt;
  std::optional<std::filesystem::path> certificate;
  if (c.certificate) certificate = Keys().*c.certificate;
  const SigningKey key = LoadSigningKey(Keys().*c.key, certificate, prompt.Asking());
  EXPECT_EQ(prompt.asked, c.needsPassword ? 1 : 0);
  EXPECT_EQ(key.Signer().name, testing::kCompanyName);
  EXPECT_EQ(key.Signer().cnpj, testing::kCnpj);
  EXPECT_FALSE(key.Signer().cpf);
  EXPECT_NE(key.Signer().subject.find("ICP-Brasil de Teste"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Signatures, KeyFiles, ::testing::ValuesIn(kKeyCases),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(Keys, AWrongPasswordIsToldApartFromAFileThatIsNoKey) {
  test_support::TempFolder folder;
  for (const auto& file : {Keys().company, Keys().companyLegacy, Keys().companyKeyEncrypted}) {
    Prompt wrong{"not the password"};
    const std::optional<std::filesystem::path> certificate =
        file == Keys().companyKeyEncrypted ? std::optional(Keys().companyCertificate)
                                           : std::nullopt;
    EXPECT_THROW(LoadSigningKey(file, certificate, wrong.Asking()), WrongPassword) << file;
  }
  Prompt prompt;
  for (const char* bytes : {"this is no key", "", "-----BEGIN PRIVATE KEY-----\nAAAA\n"}) {
    const auto notAKey = folder.Write("not-a-key.pfx", bytes);
    try {
      LoadSigningKey(notAKey, std::nullopt, prompt.Asking());
      ADD_FAILURE() << "loaded " << bytes;
    } catch (const WrongPassword&) {
      ADD_FAILURE() << "a file that is no key taken for a wrong password";
    } catch (const Error& e) {
      EXPECT_EQ(std::string(e.what()).find("password"), std::string::npos) << e.what();
    }
  }
  EXPECT_EQ(prompt.asked, 0);
}

TEST(Keys, AKeyThatIsNotTheCertificatesIsRefused) {
  Prompt prompt;
  EXPECT_THROW(LoadSigningKey(Keys().companyKey, Keys().ca, prompt.Asking()), Error);
}

TEST(Keys, APromptThatFailsEndsTheLoad) {
  const PasswordPrompt cancelled = []() -> Password { throw Error("cancelled"); };
  EXPECT_THROW(LoadSigningKey(Keys().company, std::nullopt, cancelled), Error);
}

TEST(Keys, APersonsCertificateGivesTheCpfAndItsValidity) {
  Prompt prompt;
  const SigningKey key = LoadSigningKey(Keys().person, std::nullopt, prompt.Asking());
  EXPECT_EQ(key.Signer().name, "FULANA DE TESTE");
  EXPECT_EQ(key.Signer().cpf, testing::kCpf);
  EXPECT_FALSE(key.Signer().cnpj);
  const SigningKey expired = LoadSigningKey(Keys().expired, std::nullopt, prompt.Asking());
  EXPECT_EQ(expired.Signer().notBefore, "2020-01-01T00:00:00Z");
  EXPECT_EQ(expired.Signer().notAfter, "2020-12-31T23:59:59Z");
  EXPECT_EQ(LastValidDay(expired.Signer()), "2020-12-31");
}

TEST(Password, ReadsTheFirstLineAndWipesWhatItLeaves) {
  EXPECT_EQ(Password::FirstLineOf("segredo\r\nsecond line").View(), "segredo");
  EXPECT_EQ(Password::FirstLineOf("").View(), "");
  Password typed;
  for (char c : std::string(3000, 'x')) typed.Append(c);
  typed.RemoveLast();
  EXPECT_EQ(typed.View().size(), 2999u);
  Password moved = std::move(typed);
  EXPECT_EQ(moved.View().size(), 2999u);
  EXPECT_TRUE(typed.View().empty());  // NOLINT(bugprone-use-after-move): the move empties it
}

}  // namespace
}  // namespace signatures
