#include "checks/tax_ids.h"

#include <span>

namespace checks {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsCapital(char c) { return c >= 'A' && c <= 'Z'; }

// The check digit of `body` under the modulus-11 rule: weights from 2 upwards, right to left,
// cycling after `highestWeight`; a remainder below 2 gives 0.
char CheckDigit(std::string_view body, int highestWeight) {
  int sum = 0;
  int weight = 2;
  for (auto c = body.rbegin(); c != body.rend(); ++c) {
    sum += (*c - '0') * weight;
    weight = weight == highestWeight ? 2 : weight + 1;
  }
  const int remainder = sum % 11;
  return static_cast<char>('0' + (remainder < 2 ? 0 : 11 - remainder));
}

// What is wrong with `value`, a body followed by two check digits, or none.
std::optional<std::string> Fault(std::string_view value, int highestWeight) {
  const std::string_view body = value.substr(0, value.size() - 2);
  std::string expected(body);
  expected += CheckDigit(expected, highestWeight);
  expected += CheckDigit(expected, highestWeight);
  if (expected == value) {
    if (value.find_first_not_of(value.front()) == std::string_view::npos)
      return "«" + std::string(value) + "» repete um só dígito, e não é um número válido";
    return std::nullopt;
  }
  return "dígitos verificadores errados: «" + std::string(value) + "» deveria terminar em " +
         expected.substr(expected.size() - 2);
}

}  // namespace

std::optional<std::string> CnpjFault(std::string_view cnpj) {
  if (cnpj.size() != 14) return std::nullopt;
  for (std::size_t i = 0; i < cnpj.size(); ++i) {
    const bool allowed = IsDigit(cnpj[i]) || (i < 12 && IsCapital(cnpj[i]));
    if (!allowed) {
      return "«" + std::string(cnpj) +
             "» deve ter 12 algarismos ou letras maiúsculas seguidos de 2 algarismos";
    }
  }
  return Fault(cnpj, 9);
}

std::optional<std::string> CpfFault(std::string_view cpf) {
  if (cpf.size() != 11) return std::nullopt;
  for (const char c : cpf)
    if (!IsDigit(c)) return "«" + std::string(cpf) + "» deve ter 11 algarismos";
  return Fault(cpf, 11);
}

}  // namespace checks
