// Listings of files as the service writes them: what a file leaves out lists as an empty line,
// and only a value that is there and cannot be read stops the listing.

#include <gtest/gtest.h>
#include <libxml/parser.h>
#include <libxml/tree.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "cancel_documents/tests/service_samples.h"
#include "listings/listings.h"
#include "query_documents/tests/complete_response.h"
#include "query_documents/tests/service_samples.h"

namespace listings {
namespace {

using binding::Layout;

// Parses the text under the service layout and binds it to a root of the given element name and
// namespace.
template <class Root>
std::shared_ptr<Root> Service(const std::string& xml, std::string_view root, std::string_view ns) {
  return binding::BindDocument<Root>(binding::ParseDocument(xml, Layout::Service), root, ns);
}

// A cancellation response bound at its own root name and target namespace.
std::shared_ptr<cancel_documents::response::TXMLCancelarNfseResposta> CancelResponse(
    const std::string& xml) {
  return Service<cancel_documents::response::TXMLCancelarNfseResposta>(
      xml, cancel_documents::response::RootName, cancel_documents::response::TargetNamespace);
}

// A query response parsed by the query tests' own helper, under the service layout.
std::shared_ptr<query_documents::TXMLConsultarNfseRpsResposta> QueryResponse(
    const std::string& xml) {
  return query_documents::testing::ParseResponse(xml, Layout::Service);
}

// The text listed for the first value at exactly `path`; "<not listed>" keeps a missing path apart
// from an empty value.
std::string Text(const Listing& listing, std::string_view path) {
  const auto it = std::find_if(listing.values.begin(), listing.values.end(),
                               [&](const Value& v) { return v.path == path; });
  return it == listing.values.end() ? "<not listed>" : it->text;
}

TEST(ServiceLayout, ACancellationResponseListsCompletely) {
  using cancel_documents::testing::Style;
  // Each sample style must list completely, with the same values.
  for (Style style : {Style::TypesByDefault, Style::TiposPrefix}) {
    const Listing listing = ListCancelResponse(*CancelResponse(ServiceResponse(style)));
    EXPECT_EQ(listing.failure, std::nullopt);
    // Nine fixed values and three per return message; the sample has two messages, as the [1] path
    // below shows.
    ASSERT_EQ(listing.values.size(), 9u + 6u);
    EXPECT_EQ(Text(listing,
                   "Cancelamento/Confirmacao/Pedido/InfPedidoCancelamento/"
                   "IdentificacaoNfse/Numero"),
              "12");
    // A true boolean shows as "-1".
    EXPECT_EQ(Text(listing, "Cancelamento/Confirmacao/InfConfirmacaoCancelamento/Sucesso"), "-1");
    EXPECT_EQ(Text(listing, "ListaMensagemRetorno/MensagemRetorno[1]/Correcao"), "");
  }
}

// A response of return messages only: nine empty lines, then the messages, and no failure.
TEST(ServiceLayout, WhatAFileLeavesOutListsEmpty) {
  // Only the return message list is present, with one message carrying just a Codigo.
  const std::string xml = "<CancelarNfseResposta xmlns=\"" +
                          cancel_documents::response::TargetNamespace + "\" xmlns:t=\"" +
                          cancel_documents::TypesNamespace +
                          "\"><t:ListaMensagemRetorno><t:MensagemRetorno><t:Codigo>E9</t:Codigo>"
                          "</t:MensagemRetorno></t:ListaMensagemRetorno></CancelarNfseResposta>";
  const Listing listing = ListCancelResponse(*CancelResponse(xml));
  EXPECT_EQ(listing.failure, std::nullopt);
  // Nine fixed lines, then the three values of the one message.
  ASSERT_EQ(listing.values.size(), 12u);
  for (std::size_t i = 0; i < 9; ++i) EXPECT_EQ(listing.values[i].text, "") << i;
  EXPECT_EQ(listing.values[9], (Value{"ListaMensagemRetorno/MensagemRetorno[0]/Codigo", "E9"}));
}

TEST(ServiceLayout, AQueryResponseListsCompletely) {
  using query_documents::testing::Style;
  for (Style style : {Style::TypesByDefault, Style::TiposPrefix}) {
    const Listing listing = ListQueryResponse(*QueryResponse(ServiceResponse(style)));
    EXPECT_EQ(listing.failure, std::nullopt);
    // Eighty invoice values and one message's three; the complete sample below has three messages.
    ASSERT_EQ(listing.values.size(), 80u + 3u);
    EXPECT_EQ(Text(listing, "CompNfse/Nfse/InfNfse/Numero"), "123");
    EXPECT_EQ(Text(listing, "CompNfse/Nfse/InfNfse/Servico/Valores/IssRetido"), "");
    EXPECT_EQ(Text(listing, "CompNfse/NfseSubstituicao/SubstituicaoNfse/NfseSubstituidora"), "124");
  }
  const Listing complete =
      ListQueryResponse(*QueryResponse(query_documents::testing::CompleteServiceResponseXml()));
  EXPECT_EQ(complete.failure, std::nullopt);
  ASSERT_EQ(complete.values.size(), 80u + 9u);
  std::vector<std::string> invoice;
  // The first 80 values are the invoice, compared whole with the expected listing.
  for (std::size_t i = 0; i < 80; ++i) invoice.push_back(complete.values[i].text);
  EXPECT_EQ(invoice, query_documents::testing::CompleteInvoiceListing());
}

TEST(ServiceLayout, APresentValueThatCannotBeReadStopsTheListing) {
  // The first tipos:Numero is emptied, so an element that is present has no number to convert.
  std::string xml = ServiceResponse(query_documents::testing::Style::TiposPrefix);
  const std::string numero = "<tipos:Numero>123</tipos:Numero>";
  xml.replace(xml.find(numero), numero.size(), "<tipos:Numero/>");
  const Listing listing = ListQueryResponse(*QueryResponse(xml));
  // The listing keeps what it read before the failing value, one value here, and reports the
  // conversion error as its failure.
  ASSERT_EQ(listing.values.size(), 1u);
  EXPECT_EQ(listing.failure, "Could not convert variant of type (Null) into type (Int64)");
}

// Each element in the XML Signature namespace named "Signature", with everything below it, as
// libxml2 alone writes it: elements, attributes and text.
std::vector<std::string> Signatures(const std::string& xml) {
  std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)> doc(
      xmlReadMemory(xml.data(), static_cast<int>(xml.size()), nullptr, nullptr, XML_PARSE_NONET),
      &xmlFreeDoc);
  std::vector<std::string> found;
  // A document that does not parse gives one marker entry instead of its signatures.
  if (!doc) return {"<does not parse>"};
  // Held in a std::function so that the lambda can call itself for each child list.
  const std::function<void(xmlNode*)> walk = [&](xmlNode* node) {
    for (; node; node = node->next) {
      if (node->type != XML_ELEMENT_NODE) continue;
      // Matched by local name and namespace URI, so any prefix the file uses is accepted.
      if (node->ns && xmlStrEqual(node->name, reinterpret_cast<const xmlChar*>("Signature")) &&
          xmlStrEqual(node->ns->href,
                      reinterpret_cast<const xmlChar*>(binding::XmlSignatureNamespace.data()))) {
        std::unique_ptr<xmlBuffer, decltype(&xmlBufferFree)> buffer(xmlBufferCreate(),
                                                                    &xmlBufferFree);
        // Level 0 and no formatting, so the dump shows the signature's nodes without added
        // indentation.
        xmlNodeDump(buffer.get(), doc.get(), node, 0, 0);
        found.emplace_back(reinterpret_cast<const char*>(xmlBufferContent(buffer.get())));
      }
      // Descends even below a match, so a signature nested in another one is found as well.
      walk(node->children);
    }
  };
  walk(xmlDocGetRootElement(doc.get()));
  return found;
}

// A signed file of each document opened under the service layout, read through (and a request
// written back from its own values), saves again with every signature exactly as it came.
TEST(ServiceLayout, EverySignatureSavesAgainAsItCame) {
  namespace cancel = cancel_documents::testing;
  namespace query = query_documents::testing;
  using Reopen = std::function<std::string(const std::string& xml)>;
  // Each reopen reads its document through and returns the bytes it saves; the request ones also
  // write every field back from its own listed text.
  const Reopen cancelRequest = [](const std::string& xml) {
    const auto root = Service<cancel_documents::request::TXMLCancelarNfseEnvio>(
        xml, cancel_documents::request::RootName, cancel_documents::request::TargetNamespace);
    // The signature value is read through the binding before saving.
    EXPECT_EQ(root->Pedido()->Signature()->SignatureValue()->NodeText(), "c2ln");
    const Listing listing = ListCancelRequest(*root);
    WriteRequest(*root, CancelRequestFields(), Texts(listing.values));
    return root->OwnerDocument()->XmlBytes();
  };
  const Reopen cancelResponse = [](const std::string& xml) {
    const auto root = CancelResponse(xml);
    EXPECT_EQ(root->Cancelamento()->Signature()->SignatureValue()->NodeText(), "c2ln");
    // The response is listed through to check that no value stops it; nothing is written back.
    EXPECT_EQ(ListCancelResponse(*root).failure, std::nullopt);
    return root->OwnerDocument()->XmlBytes();
  };
  const Reopen queryRequest = [](const std::string& xml) {
    const auto root = Service<query_documents::TXMLConsultarNfseRpsEnvio>(
        xml, query_documents::RequestRootName, query_documents::RequestNamespace);
    EXPECT_EQ(root->Signature(), u"c2ln");
    const Listing listing = ListQueryRequest(*root);
    std::vector<std::u16string> texts;
    // Each UTF-8 byte is widened to one UTF-16 unit, which matches the text only while it is
    // ASCII.
    for (const std::string& text : Texts(listing.values))
      texts.emplace_back(text.begin(), text.end());
    WriteRequest(*root, QueryRequestFields(), texts);
    return root->OwnerDocument()->XmlBytes();
  };
  const Reopen queryResponse = [](const std::string& xml) {
    const auto root = QueryResponse(xml);
    EXPECT_EQ(ListQueryResponse(*root).failure, std::nullopt);
    return root->OwnerDocument()->XmlBytes();
  };
  // Style values 0 and 1 of both sample families.
  for (int style = 0; style < 2; ++style) {
    const struct {
      std::string xml;
      // A reference to the lambdas above, which outlive the array.
      const Reopen& reopen;
      std::size_t signatures;
    } cases[] = {
        {cancel::ServiceRequest(static_cast<cancel::Style>(style)), cancelRequest, 1},
        {cancel::ServiceResponse(static_cast<cancel::Style>(style)), cancelResponse, 1},
        {query::ServiceRequest(static_cast<query::Style>(style)), queryRequest, 1},
        {query::ServiceResponse(static_cast<query::Style>(style)), queryResponse, 6},
    };
    for (const auto& c : cases) {
      // Each failure is reported with the sample's XML.
      SCOPED_TRACE(c.xml);
      const std::vector<std::string> before = Signatures(c.xml);
      // The query response sample carries six signatures, every other sample one.
      EXPECT_EQ(before.size(), c.signatures);
      // The signatures after saving must equal those before, in count, order and every byte of
      // their dump.
      EXPECT_EQ(Signatures(c.reopen(c.xml)), before);
    }
  }
}

}  // namespace
}  // namespace listings
