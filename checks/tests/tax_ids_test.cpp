/*
 * Checks, from one table, that CnpjFault and CpfFault return no text for a well-formed value whose
 * check digits match, and the exact Portuguese message otherwise: wrong check digits (naming the
 * two expected ones), characters outside the allowed kinds, or one digit repeated throughout. A
 * CNPJ of thirteen characters is expected to pass CnpjFault.
 */
#include "checks/tax_ids.h"

#include <gtest/gtest.h>

namespace checks {
namespace {

TEST(TaxIds, CheckDigitsOfCnpjAndCpf) {
  const struct {
    // Both checkers fit this one pointer type, so a single loop runs every case.
    std::optional<std::string> (*fault)(std::string_view);
    const char* value;
    const char* fault_;
  } cases[] = {
      {&CnpjFault, "11222333000181", nullptr},
      {&CnpjFault, "12ABC34501DE35", nullptr},  // alphanumeric: letters count as code - 48
      {&CnpjFault, "11222333000180",
       "dígitos verificadores errados: «11222333000180» deveria terminar em 81"},
      {&CnpjFault, "12ABC34501DE34",
       "dígitos verificadores errados: «12ABC34501DE34» deveria terminar em 35"},
      {&CnpjFault, "12abc34501de35",
       "«12abc34501de35» deve ter 12 algarismos ou letras maiúsculas seguidos de 2 algarismos"},
      {&CnpjFault, "112223330001A1",
       "«112223330001A1» deve ter 12 algarismos ou letras maiúsculas seguidos de 2 algarismos"},
      {&CnpjFault, "00000000000000",
       "«00000000000000» repete um só dígito, e não é um número válido"},
      {&CnpjFault, "1122233300018", nullptr},  // the schema's length rule tells this one
      {&CpfFault, "52998224725", nullptr},
      {&CpfFault, "52998224715",
       "dígitos verificadores errados: «52998224715» deveria terminar em 25"},
      {&CpfFault, "11111111111", "«11111111111» repete um só dígito, e não é um número válido"},
      {&CpfFault, "5299822472X", "«5299822472X» deve ter 11 algarismos"},
  };
  for (const auto& c : cases) {
    const std::optional<std::string> fault = c.fault(c.value);
    // A null fault_ means the value must pass. Comparing the optional with a std::string checks
    // both that a message came and its exact text, and the value is printed beside any failure.
    if (c.fault_)
      EXPECT_EQ(fault, std::string(c.fault_)) << c.value;
    else
      EXPECT_EQ(fault, std::nullopt) << c.value;
  }
}

}  // namespace
}  // namespace checks
