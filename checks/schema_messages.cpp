// libxml2 words its schema errors in English and keeps the limits only in the text: the kind
// comes from the error's code, the limit from the text's last quoted figure, the value from the
// node itself.

#include "checks/schema_messages.h"

#include <libxml/tree.h>

#include <cctype>
#include <string_view>
#include <vector>

#include "checks/element_path.h"

namespace checks {

namespace {

// The longest value quoted in a message, in characters; a longer one ends in an ellipsis.
constexpr std::size_t kShownValue = 60;

bool IsXmlSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// Whitespace collapsed, as the schemas' facets see the value.
std::string Collapsed(std::string_view text) {
  std::string out;
  // A space is owed only once some text is out, and is written only before the next non-space
  // character. Leading and trailing whitespace therefore vanish: " 12   34 " becomes "12 34".
  bool space = false;
  for (const char c : text) {
    if (IsXmlSpace(c)) {
      space = !out.empty();
      continue;
    }
    if (space) out += ' ';
    space = false;
    out += c;
  }
  return out;
}

// The number of characters (not bytes) of UTF-8 text.
std::size_t Characters(std::string_view text) {
  std::size_t n = 0;
  // Counts every byte that is not a continuation byte (10xxxxxx): "ção" is five bytes and three
  // characters.
  for (const char c : text) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return n;
}

// «value», cut after kShownValue characters.
std::string Quoted(std::string_view value) {
  std::string shown;
  std::size_t n = 0;
  for (std::size_t i = 0; i < value.size(); ++i) {
    // Characters are counted on their lead bytes, so the cut falls before the 61st character's
    // first byte and never splits a multibyte character. A value of exactly 60 characters shows
    // whole.
    if ((static_cast<unsigned char>(value[i]) & 0xC0) != 0x80 && ++n > kShownValue) {
      shown += "…";
      break;
    }
    shown += value[i];
  }
  return "«" + shown + "»";
}

// The text between the last two single quotes of `message`: the limit of a facet.
std::string LastQuoted(std::string_view message) {
  // close == 0 leaves no room for an opening quote. In "a 'x' b '15'." the last pair gives "15";
  // with fewer than two quotes the result is empty.
  const std::size_t close = message.rfind('\'');
  if (close == std::string_view::npos || close == 0) return {};
  const std::size_t open = message.rfind('\'', close - 1);
  if (open == std::string_view::npos) return {};
  return std::string(message.substr(open + 1, close - open - 1));
}

// The text after `marker` up to the next single quote, or empty.
std::string QuotedAfter(std::string_view message, std::string_view marker) {
  // Only the first occurrence of marker counts: "The attribute 'Id' is not allowed." with marker
  // "The attribute '" gives "Id".
  const std::size_t at = message.find(marker);
  if (at == std::string_view::npos) return {};
  const std::size_t start = at + marker.size();
  const std::size_t end = message.find('\'', start);
  return end == std::string_view::npos ? std::string()
                                       : std::string(message.substr(start, end - start));
}

// A name as libxml2 writes it, "{namespace}local", split.
struct Name {
  std::string ns;
  std::string local;
};

Name Split(std::string_view name) {
  // "{urn:a}Cnpj" gives namespace urn:a and local Cnpj. A name with no braces, or with an opening
  // brace never closed, is all local with no namespace.
  if (name.starts_with("{")) {
    const std::size_t close = name.find('}');
    if (close != std::string_view::npos)
      return {std::string(name.substr(1, close - 1)), std::string(name.substr(close + 1))};
  }
  return {{}, std::string(name)};
}

// The names of "Expected is ( a )" or "Expected is one of ( a, b )".
std::vector<Name> Expected(std::string_view message) {
  std::vector<Name> names;
  const std::size_t open = message.find("Expected is");
  if (open == std::string_view::npos) return names;
  // The list runs from the first parenthesis after the marker to the last one in the whole
  // message. Items split on ", " and are trimmed, so "( {urn:a}B, C )" yields B in urn:a and C in
  // no namespace.
  const std::size_t from = message.find('(', open);
  const std::size_t to = message.rfind(')');
  if (from == std::string_view::npos || to == std::string_view::npos || to < from) return names;
  std::string_view list = message.substr(from + 1, to - from - 1);
  while (!list.empty()) {
    const std::size_t comma = list.find(", ");
    std::string_view item = list.substr(0, comma);
    while (!item.empty() && IsXmlSpace(item.front())) item.remove_prefix(1);
    while (!item.empty() && IsXmlSpace(item.back())) item.remove_suffix(1);
    if (!item.empty()) names.push_back(Split(item));
    if (comma == std::string_view::npos) break;
    list.remove_prefix(comma + 2);
  }
  return names;
}

std::string Listed(const std::vector<Name>& names, std::string_view lastJoin) {
  std::string out;
  for (std::size_t i = 0; i < names.size(); ++i) {
    // Joins local names with ", " and puts lastJoin before the last: A, B, C with " ou " give "A,
    // B ou C". One name stands alone, and none gives empty.
    if (i > 0) out += i + 1 == names.size() ? lastJoin : std::string_view(", ");
    out += names[i].local;
  }
  return out;
}

std::string NamespaceShown(std::string_view ns) {
  return ns.empty() ? std::string("em nenhum namespace") : "no namespace «" + std::string(ns) + "»";
}

// A null node, or one without a namespace, reads as the empty namespace, matching how Split leaves
// names without braces.
std::string_view NamespaceOf(const xmlNode* node) {
  return node && node->ns && node->ns->href ? reinterpret_cast<const char*>(node->ns->href) : "";
}

bool IsNamed(const xmlNode* node, const Name& name) {
  return node->type == XML_ELEMENT_NODE && LocalName(node) == name.local &&
         NamespaceOf(node) == name.ns;
}

// "deve ser 1, 2 ou 3" for a pattern of plain alternatives, else "deve seguir o padrão «p»".
std::string PatternRule(std::string_view pattern) {
  std::vector<Name> choices;
  for (std::size_t start = 0;;) {
    // Each choice between bars may hold only letters and digits as std::isalnum sees them; one
    // other character sends the whole pattern to the generic wording. "1|2|3" gives "deve ser 1, 2
    // ou 3".
    const std::size_t bar = pattern.find('|', start);
    const std::string_view choice =
        pattern.substr(start, bar == std::string_view::npos ? bar : bar - start);
    for (const char c : choice)
      if (!std::isalnum(static_cast<unsigned char>(c)))
        return "deve seguir o padrão " + Quoted(pattern);
    choices.push_back({{}, std::string(choice)});
    if (bar == std::string_view::npos) break;
    start = bar + 1;
  }
  return "deve ser " + Listed(choices, " ou ");
}

// What a value of a built-in type, or of one of the service's types derived from one, looks
// like.
std::string TypeShown(std::string_view type) {
  const std::string local = Split(type).local;
  // Namespace braces and an xs: prefix are dropped, so "xs:int" and an unprefixed "int" both look
  // up int.
  const std::string_view name = std::string_view(local).substr(local.starts_with("xs:") ? 3 : 0);
  struct Kind {
    std::string_view names;
    std::string_view shown;
  };
  static constexpr Kind kinds[] = {
      {" nonNegativeInteger tsNumeroNfse tsNumeroRps ", "um número inteiro não negativo"},
      {" byte tsNaturezaOperacao tsRegimeEspecialTributacao tsSimNao tsTipoRps ",
       "um número inteiro de -128 a 127"},
      {" int tsCodigoCnae tsCodigoMunicipioIbge tsCep ", "um número inteiro"},
      {" integer HMACOutputLengthType ", "um número inteiro"},
      {" decimal tsValor tsAliquota ", "um número decimal, com ponto"},
      {" dateTime ", "uma data e hora como 2020-11-20T14:48:43"},
      {" date ", "uma data como 2020-11-11"},
      {" boolean ", "true, false, 1 ou 0"},
      {" base64Binary CryptoBinary DigestValueType SignatureValueType ", "base64"},
      {" anyURI ", "um URI"},
      {" ID ", "um identificador XML"},
  };
  // Padding with spaces makes each lookup a whole-word match in the space-separated lists, so int
  // does not match inside integer or nonNegativeInteger. An unlisted type falls back to its bare
  // name.
  const std::string padded = " " + std::string(name) + " ";
  for (const Kind& kind : kinds)
    if (kind.names.find(padded) != std::string_view::npos) return std::string(kind.shown);
  return "um valor do tipo " + std::string(name);
}

// libxml2's text after "Element '...': " (or "Element '...', attribute '...': ").
std::string_view Told(std::string_view message) {
  if (message.starts_with("Element '")) {
    // The first "': " ends the prefix even in the attribute form, because there the element's
    // closing quote is followed by a comma.
    const std::size_t colon = message.find("': ");
    if (colon != std::string_view::npos) message.remove_prefix(colon + 3);
  }
  while (!message.empty() && (message.back() == '\n' || message.back() == '\r'))
    message.remove_suffix(1);
  return message;
}

// The rule an element breaks where it stands: order, namespace, or an element not allowed.
std::string Misplaced(const xmlNode* element, std::string_view message) {
  const std::vector<Name> expected = Expected(message);
  const std::string name = LocalName(element);
  // The checks run in a fixed order. First comes the same local name in another namespace. Next,
  // an expected element already among the later siblings means this one came too early. Last, the
  // plain list of what was expected.
  for (const Name& e : expected) {
    if (e.local == name && e.ns != NamespaceOf(element)) {
      return "está " + NamespaceShown(NamespaceOf(element)) + "; o esquema o quer " +
             NamespaceShown(e.ns);
    }
  }
  for (const xmlNode* later = element->next; later; later = later->next) {
    for (const Name& e : expected)
      if (IsNamed(later, e)) return "fora de ordem: " + e.local + " deve vir antes";
  }
  if (!expected.empty()) return "não é permitido aqui; esperado: " + Listed(expected, " ou ");
  // When libxml2 listed no alternatives, the nearest earlier element sibling is named as the one
  // nothing may follow.
  for (const xmlNode* before = element->prev; before; before = before->prev) {
    if (before->type == XML_ELEMENT_NODE)
      return "não é permitido aqui: nada pode vir depois de " + LocalName(before);
  }
  return "não é permitido aqui";
}

std::string Rule(const xmlError& error, const xmlNode* node, std::string_view told) {
  // The value is the node's direct text collapsed as the facets see it, so counts agree with the
  // schema's. limit is the last quoted figure in libxml2's text, which for a facet error is the
  // facet's limit.
  const std::string value = Collapsed(TextOf(node));
  const std::string limit = LastQuoted(told);
  switch (error.code) {
    case XML_SCHEMAV_CVC_LENGTH_VALID:
      // Lengths are in characters, not bytes: a 13-character value against length 14 gives "deve
      // ter 14 caracteres; tem 13".
      return "deve ter " + limit + " caracteres; tem " + std::to_string(Characters(value));
    case XML_SCHEMAV_CVC_MINLENGTH_VALID:
      return "deve ter ao menos " + limit + (limit == "1" ? " caractere" : " caracteres") +
             "; tem " + std::to_string(Characters(value));
    case XML_SCHEMAV_CVC_MAXLENGTH_VALID:
      return "deve ter no máximo " + limit + " caracteres; tem " +
             std::to_string(Characters(value));
    case XML_SCHEMAV_CVC_TOTALDIGITS_VALID:
      return "deve ter no máximo " + limit + " dígitos; " + Quoted(value) + " tem mais";
    case XML_SCHEMAV_CVC_FRACTIONDIGITS_VALID:
      return "deve ter no máximo " + limit + " casas decimais; " + Quoted(value) + " tem mais";
    case XML_SCHEMAV_CVC_MININCLUSIVE_VALID:
      return "deve ser ao menos " + limit + "; é " + Quoted(value);
    case XML_SCHEMAV_CVC_PATTERN_VALID:
      return PatternRule(limit) + "; é " + Quoted(value);
    case XML_SCHEMAV_CVC_DATATYPE_VALID_1_2_1:
      return "deve ser " + TypeShown(QuotedAfter(told, "atomic type '")) + "; é " + Quoted(value);
    case XML_SCHEMAV_ELEMENT_CONTENT:
    case XML_SCHEMAV_CVC_COMPLEX_TYPE_2_4:
      // These codes are told apart by libxml2's wording. One expected name gives "falta A",
      // several give "falta um destes: A ou B".
      if (told.starts_with("Missing child")) {
        const std::vector<Name> expected = Expected(told);
        return (expected.size() > 1 ? "falta um destes: " : "falta ") + Listed(expected, " ou ");
      }
      if (told.starts_with("This element is not expected")) return Misplaced(node, told);
      // Any other wording under these codes keeps libxml2's text.
      return std::string(told);
    case XML_SCHEMAV_CVC_COMPLEX_TYPE_2_3:
      return "não pode conter texto, só elementos";
    case XML_SCHEMAV_CVC_COMPLEX_TYPE_2_1:
      return "deve ser vazio";
    case XML_SCHEMAV_CVC_TYPE_3_1_2:
    case XML_SCHEMAV_CVC_ELT_4_3:
      return "não pode conter elementos";
    case XML_SCHEMAV_CVC_COMPLEX_TYPE_3_2_1:
    case XML_SCHEMAV_CVC_COMPLEX_TYPE_3_2_2:
      return "o atributo " + QuotedAfter(told, "The attribute '") + " não é permitido";
    case XML_SCHEMAV_CVC_COMPLEX_TYPE_4:
      return "falta o atributo " + QuotedAfter(told, "The attribute '");
    case XML_SCHEMAV_CVC_ELT_1:
      return "não é o elemento raiz de um documento do serviço: está " +
             NamespaceShown(NamespaceOf(node));
    default:
      // An unhandled code keeps libxml2's English text, already stripped of its element prefix by
      // Told.
      return std::string(told);
  }
}

}  // namespace

Finding SchemaFinding(const xmlError& error) {
  const auto* node = static_cast<const xmlNode*>(error.node);
  const std::string_view told = Told(error.message ? error.message : "");
  // An attribute's error names the element that holds it.
  const xmlNode* element = node && node->type == XML_ATTRIBUTE_NODE ? node->parent : node;
  Finding finding;
  finding.severity = Severity::Problem;
  // libxml2's own line is preferred. Without one, the line of the element, or of an attribute's
  // owner, is used, and 0 when there is no node.
  finding.line = error.line > 0 ? error.line : (element ? xmlGetLineNo(element) : 0);
  finding.path = ElementPath(node);
  // libxml2 names the element of an attribute it does not allow; the path names the attribute.
  const std::string attribute = QuotedAfter(told, "The attribute '");
  // This applies only when the node is the element itself, since an attribute node already ends
  // its path in @name. An element without a path, such as the root, gives "@Id" with no slash.
  if (node && node->type == XML_ELEMENT_NODE && !attribute.empty())
    finding.path += (finding.path.empty() ? "@" : "/@") + attribute;
  // For these three codes the rule names the attribute itself, so the message starts with the
  // owning element's name. Other errors on an attribute node start with the attribute's own name.
  const bool aboutAnAttribute = error.code == XML_SCHEMAV_CVC_COMPLEX_TYPE_3_2_1 ||
                                error.code == XML_SCHEMAV_CVC_COMPLEX_TYPE_3_2_2 ||
                                error.code == XML_SCHEMAV_CVC_COMPLEX_TYPE_4;
  const std::string name = LocalName(aboutAnAttribute ? element : node);
  // An empty name, as when there is no node, leaves the rule without a prefix.
  finding.message = (name.empty() ? "" : name + ": ") + Rule(error, node, told);
  return finding;
}

}  // namespace checks
