// The requests as the programs write them under the service layout, checked against schemas
// that place each element as the platform's do (tests/schemas: the shared types qualified in
// their namespace, the cancellation's Pedido in none, the query's first level in its own): in
// any order their fields are written, they validate; in the specified layout they do not.

#include <gtest/gtest.h>
#include <libxml/parser.h>
#include <libxml/xmlschemas.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "binding/binding.h"
#include "listings/listings.h"
#include "test_support/test_support.h"

namespace listings {
namespace {

using binding::Layout;

// The schemas of the folder, written for this build's schema host into a folder of the test's
// own, so that each finds the one it imports beside it.
class Schemas {
 public:
  Schemas() {
    for (const char* name : {"tipos_v03.xsd", "servico_cancelar_nfse_envio_v03.xsd",
                             "servico_consultar_nfse_rps_envio_v03.xsd"}) {
      std::ifstream in(std::string(NFSE_SCHEMA_DIR) + "/" + name, std::ios::binary);
      std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
      for (std::size_t at; (at = text.find("@HOST@")) != std::string::npos;)
        text.replace(at, 6, binding::PlatformSchemaHost);
      folder_.Write(name, text);
    }
  }

  // Empty when `xml` is valid by the schema `name`, else libxml2's first complaint.
  std::string Complaint(const std::string& name, const std::string& xml) const {
    const std::string path = (folder_ / name).string();
    std::unique_ptr<xmlSchemaParserCtxt, decltype(&xmlSchemaFreeParserCtxt)> parser(
        xmlSchemaNewParserCtxt(path.c_str()), &xmlSchemaFreeParserCtxt);
    std::unique_ptr<xmlSchema, decltype(&xmlSchemaFree)> schema(xmlSchemaParse(parser.get()),
                                                                &xmlSchemaFree);
    if (!schema) return "the schema " + name + " does not parse";
    std::unique_ptr<xmlSchemaValidCtxt, decltype(&xmlSchemaFreeValidCtxt)> validator(
        xmlSchemaNewValidCtxt(schema.get()), &xmlSchemaFreeValidCtxt);
    std::string complaint;
    xmlSchemaSetValidStructuredErrors(
        validator.get(),
        [](void* into, xmlError* error) {
          auto* text = static_cast<std::string*>(into);
          if (text->empty() && error->message) *text = error->message;
        },
        &complaint);
    std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)> doc(
        xmlReadMemory(xml.data(), static_cast<int>(xml.size()), nullptr, nullptr, XML_PARSE_NONET),
        &xmlFreeDoc);
    if (!doc) return "the document does not parse";
    if (xmlSchemaValidateDoc(validator.get(), doc.get()) != 0 && complaint.empty())
      complaint = "invalid";
    return complaint;
  }

 private:
  test_support::TempFolder folder_;
};

// Writes each field of `fields` from its start value, in the order of `order` (indexes into the
// table), as New writes them in table order.
template <class Root, class Text>
void WriteInOrder(Root& root, std::span<const RequestField<Root, Text>> fields,
                  const std::vector<std::size_t>& order, Text (*convert)(std::string_view)) {
  for (std::size_t i : order) fields[i].write(root, convert(fields[i].start));
}

std::string Utf8(std::string_view text) { return std::string(text); }
std::u16string Utf16(std::string_view ascii) { return {ascii.begin(), ascii.end()}; }

// Every order of n fields would be n!; the table's, its reverse and one shuffle say as much.
std::vector<std::vector<std::size_t>> Orders(std::size_t n) {
  std::vector<std::size_t> table(n);
  for (std::size_t i = 0; i < n; ++i) table[i] = i;
  std::vector<std::size_t> reversed(table.rbegin(), table.rend());
  std::vector<std::size_t> shuffled = table;
  std::rotate(shuffled.begin(), shuffled.begin() + static_cast<std::ptrdiff_t>(n / 2),
              shuffled.end());
  std::swap(shuffled.front(), shuffled.back());
  return {table, reversed, shuffled};
}

// A request made new under the service layout with its fields written in each order validates
// against `schema`; converted to the specified layout, the same request does not.
template <class Root, class Text>
void ExpectValidInAnyOrder(const std::string& schema, std::shared_ptr<Root> (*make)(Layout),
                           std::span<const RequestField<Root, Text>> fields,
                           Text (*convert)(std::string_view)) {
  const Schemas schemas;
  for (const auto& order : Orders(fields.size())) {
    const auto request = make(Layout::Service);
    request->OwnerDocument()->SetEncoding("UTF-8");
    WriteInOrder(*request, fields, order, convert);
    const std::string xml = request->OwnerDocument()->XmlBytes();
    EXPECT_EQ(schemas.Complaint(schema, xml), "") << xml;
    const std::string specified = binding::ConvertLayout(*request, Layout::Specified)->XmlBytes();
    EXPECT_NE(schemas.Complaint(schema, specified), "");
  }
}

TEST(ServiceSchemas, ACancellationRequestInAnyOrderValidates) {
  ExpectValidInAnyOrder("servico_cancelar_nfse_envio_v03.xsd",
                        &cancel_documents::request::NewCancelarNfseEnvio, CancelRequestFields(),
                        &Utf8);
}

TEST(ServiceSchemas, AQueryRequestInAnyOrderValidates) {
  ExpectValidInAnyOrder("servico_consultar_nfse_rps_envio_v03.xsd",
                        &query_documents::NewConsultarNfseRpsEnvio, QueryRequestFields(), &Utf16);
}

// A request made in the specified layout and converted, as nfse convert does, validates too.
TEST(ServiceSchemas, ARequestConvertedFromTheSpecifiedLayoutValidates) {
  const Schemas schemas;
  const auto cancel = cancel_documents::request::NewCancelarNfseEnvio();
  cancel->OwnerDocument()->SetEncoding("UTF-8");
  const auto cancelFields = CancelRequestFields();
  WriteInOrder(*cancel, cancelFields, Orders(cancelFields.size())[0], &Utf8);
  EXPECT_NE(
      schemas.Complaint("servico_cancelar_nfse_envio_v03.xsd", cancel->OwnerDocument()->XmlBytes()),
      "");
  EXPECT_EQ(schemas.Complaint("servico_cancelar_nfse_envio_v03.xsd",
                              binding::ConvertLayout(*cancel, Layout::Service)->XmlBytes()),
            "");

  const auto query = query_documents::NewConsultarNfseRpsEnvio();
  const auto queryFields = QueryRequestFields();
  WriteInOrder(*query, queryFields, Orders(queryFields.size())[0], &Utf16);
  EXPECT_EQ(schemas.Complaint("servico_consultar_nfse_rps_envio_v03.xsd",
                              binding::ConvertLayout(*query, Layout::Service)->XmlBytes()),
            "");
}

}  // namespace
}  // namespace listings
