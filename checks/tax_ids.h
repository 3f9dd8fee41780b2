#pragma once

#include <optional>
#include <string>
#include <string_view>

// The check digits of the taxpayer numbers the documents carry.
namespace checks {

// Why `cnpj` is not a CNPJ whose check digits hold, or none when they hold. Its first twelve
// characters are digits or capital letters (the alphanumeric CNPJ the tax authority issues from
// July 2026), each counting as its character code minus 48; its last two are the check digits.
// A value of other than 14 characters is the schema's concern, and is passed.
std::optional<std::string> CnpjFault(std::string_view cnpj);

// The same for a CPF: eleven digits, the last two the check digits. A value of other than 11
// characters is passed.
std::optional<std::string> CpfFault(std::string_view cpf);

}  // namespace checks
