/*
 * Builds the sample messages, as exact strings, for the checks' tests. Namespace turns a schema
 * file name into a namespace under the configured schema host, and Start writes the XML
 * declaration and the root's start tag declaring the document's namespace and the shared types'.
 * Each sample appends its body after Start. The tests search these strings to break one spot and
 * count newlines for expected lines, so the exact text, prefixes and line breaks here are part of
 * the expectations.
 */
#pragma once

#include <string>
#include <string_view>

#include "binding/platform.h"

// Documents the service's schemas accept, one of each kind, in the service layout and indented,
// so that each element has a line of its own (the line numbers the tests name are those below).
namespace checks::testing {

inline std::string Namespace(std::string_view schema) {
  return "http://" + std::string(binding::PlatformSchemaHost) + "/" + std::string(schema);
}
inline const std::string kTypes = Namespace("tipos_v03.xsd");

// The declaration and the start tag of `root`, the document's namespace under `prefix` (none:
// the default namespace) and the shared types under `typesPrefix`: the first line, and the
// second.
inline std::string Start(std::string_view root, std::string_view schema,
                         std::string_view prefix = {}, std::string_view typesPrefix = "tipos") {
  // An empty prefix declares the default namespace, any other declares xmlns:prefix; only the
  // opening quote is written, and the caller appends the URI and the closing quote.
  const auto declared = [](std::string_view p) {
    return p.empty() ? std::string(" xmlns=\"") : " xmlns:" + std::string(p) + "=\"";
  };
  const std::string tag =
      prefix.empty() ? std::string(root) : std::string(prefix) + ":" + std::string(root);
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<" + tag + declared(prefix) +
         Namespace(schema) + "\"" + declared(typesPrefix) + kTypes + "\">\n";
}

// Lines 5 to 10: IdentificacaoNfse, Numero, Cnpj, InscricaoMunicipal, CodigoMunicipio.
inline std::string CancelRequest() {
  // Pedido has no prefix and no default namespace is declared, so it lies in no namespace, which
  // the "no namespace" case breaks; Id="ID1" is the attribute the "attribute" case renames, and
  // the closing tag keeps the p1 prefix.
  return Start("CancelarNfseEnvio", "servico_cancelar_nfse_envio_v03.xsd", "p1") +
         "  <Pedido>\n"
         "    <tipos:InfPedidoCancelamento Id=\"ID1\">\n"
         "      <tipos:IdentificacaoNfse>\n"
         "        <tipos:Numero>12</tipos:Numero>\n"
         "        <tipos:Cnpj>11222333000181</tipos:Cnpj>\n"
         "        <tipos:InscricaoMunicipal>123456</tipos:InscricaoMunicipal>\n"
         "        <tipos:CodigoMunicipio>2927408</tipos:CodigoMunicipio>\n"
         "      </tipos:IdentificacaoNfse>\n"
         "      <tipos:CodigoCancelamento>2</tipos:CodigoCancelamento>\n"
         "    </tipos:InfPedidoCancelamento>\n"
         "  </Pedido>\n"
         "</p1:CancelarNfseEnvio>\n";
}

// A signature as the XML Signature schema has it; line numbers inside it are not used.
inline std::string Signature(std::string_view reference) {
  // The default namespace declared on Signature puts it and all its descendants in the XML
  // Signature namespace whatever prefixes surround it; `reference` becomes "#" plus the signed
  // element's Id, C1 or N1 here. The digest, signature value and certificate all hold the same
  // short fixed text, which the schema accepts.
  return "<Signature xmlns=\"http://www.w3.org/2000/09/xmldsig#\"><SignedInfo>"
         "<CanonicalizationMethod Algorithm=\"http://www.w3.org/TR/2001/REC-xml-c14n-20010315\"/>"
         "<SignatureMethod Algorithm=\"http://www.w3.org/2000/09/xmldsig#rsa-sha1\"/>"
         "<Reference URI=\"#" +
         std::string(reference) +
         "\"><Transforms><Transform "
         "Algorithm=\"http://www.w3.org/2000/09/xmldsig#enveloped-signature\"/></Transforms>"
         "<DigestMethod Algorithm=\"http://www.w3.org/2000/09/xmldsig#sha1\"/>"
         "<DigestValue>c2ln</DigestValue></Reference></SignedInfo><SignatureValue>c2ln"
         "</SignatureValue><KeyInfo><X509Data><X509Certificate>c2ln</X509Certificate></X509Data>"
         "</KeyInfo></Signature>";
}

// Lines 9 and 10: Sucesso, DataHora.
inline std::string CancelResponse() {
  return Start("CancelarNfseResposta", "servico_cancelar_nfse_resposta_v03.xsd") +
         "  <Cancelamento>\n"
         "    <tipos:Confirmacao Id=\"C1\">\n"
         "      <tipos:Pedido>\n"
         "        <tipos:InfPedidoCancelamento Id=\"ID1\"><tipos:IdentificacaoNfse><tipos:Numero>12"
         "</tipos:Numero><tipos:Cnpj>11222333000181</tipos:Cnpj><tipos:CodigoMunicipio>2927408"
         "</tipos:CodigoMunicipio></tipos:IdentificacaoNfse><tipos:CodigoCancelamento>2"
         "</tipos:CodigoCancelamento></tipos:InfPedidoCancelamento>\n"
         "      </tipos:Pedido>\n"
         "      <tipos:InfConfirmacaoCancelamento>\n"
         "        <tipos:Sucesso>true</tipos:Sucesso>\n"
         "        <tipos:DataHora>2020-11-20T14:48:43</tipos:DataHora>\n"
         "      </tipos:InfConfirmacaoCancelamento>\n"
         "    </tipos:Confirmacao>\n"
         "    " +
         Signature("C1") +
         "\n"
         "  </Cancelamento>\n"
         "</CancelarNfseResposta>\n";
}

// Lines 4 to 6: Numero, Serie, Tipo; line 9: the provider's Cnpj.
inline std::string QueryRequest() {
  // The request namespace is the default, so IdentificacaoRps and Prestador are unprefixed; the
  // "missing" case matches the Prestador lines verbatim and the "namespace" case the Cnpj line, so
  // edits here must keep those texts.
  return Start("ConsultarNfseRpsEnvio", "servico_consultar_nfse_rps_envio_v03.xsd") +
         "  <IdentificacaoRps>\n"
         "    <tipos:Numero>45</tipos:Numero>\n"
         "    <tipos:Serie>UNICA</tipos:Serie>\n"
         "    <tipos:Tipo>1</tipos:Tipo>\n"
         "  </IdentificacaoRps>\n"
         "  <Prestador>\n"
         "    <tipos:Cnpj>11222333000181</tipos:Cnpj>\n"
         "    <tipos:InscricaoMunicipal>123456</tipos:InscricaoMunicipal>\n"
         "  </Prestador>\n"
         "</ConsultarNfseRpsEnvio>\n";
}

// A typical answer: the invoice with its values, parties and issuer, and its signature; the
// shared types as the default namespace, as the service often writes them. Line 8: DataEmissao.
inline std::string QueryResponse() {
  // Passing "r" and an empty types prefix puts the response namespace under r and makes the shared
  // types the default, so every unprefixed invoice element is in kTypes. The Cpf 52998224725 has
  // matching check digits. The values add up: 1000.00 less 6.50, 30.00, 15.00 and 10.00 is 938.50,
  // and ValorIss 50.00 is 0.05 of 1000.00.
  return Start("ConsultarNfseRpsResposta", "servico_consultar_nfse_rps_resposta_v03.xsd", "r", "") +
         "<r:CompNfse>\n"
         "<Nfse>\n"
         "<InfNfse Id=\"N1\">\n"
         "<Numero>123</Numero>\n"
         "<CodigoVerificacao>AB12CD</CodigoVerificacao>\n"
         "<DataEmissao>2020-11-20T14:48:43</DataEmissao>\n"
         "<IdentificacaoRps><Numero>45</Numero><Serie>UNICA</Serie><Tipo>1</Tipo>"
         "</IdentificacaoRps>\n"
         "<DataEmissaoRps>2020-11-20</DataEmissaoRps>\n"
         "<NaturezaOperacao>1</NaturezaOperacao>\n"
         "<RegimeEspecialTributacao>6</RegimeEspecialTributacao>\n"
         "<OptanteSimplesNacional>2</OptanteSimplesNacional>\n"
         "<IncentivadorCultural>2</IncentivadorCultural>\n"
         "<Competencia>2020-11-01T00:00:00</Competencia>\n"
         "<Servico><Valores><ValorServicos>1000.00</ValorServicos><ValorDeducoes>0</ValorDeducoes>"
         "<ValorPis>6.50</ValorPis><ValorCofins>30.00</ValorCofins><ValorInss>0</ValorInss>"
         "<ValorIr>15.00</ValorIr><ValorCsll>10.00</ValorCsll><IssRetido>2</IssRetido>"
         "<ValorIss>50.00</ValorIss><BaseCalculo>1000.00</BaseCalculo><Aliquota>0.05</Aliquota>"
         "<ValorLiquidoNfse>938.50</ValorLiquidoNfse></Valores>\n"
         "<ItemListaServico>01.07</ItemListaServico><CodigoCnae>6201500</CodigoCnae>"
         "<CodigoTributacaoMunicipio>010701</CodigoTributacaoMunicipio>\n"
         "<Discriminacao>Suporte técnico em informática, manutenção e atualização de "
         "programas</Discriminacao><CodigoMunicipio>2927408</CodigoMunicipio></Servico>\n"
         "<ValorCredito>0</ValorCredito>\n"
         "<PrestadorServico><IdentificacaoPrestador><Cnpj>11222333000181</Cnpj>"
         "<InscricaoMunicipal>123456</InscricaoMunicipal></IdentificacaoPrestador>"
         "<RazaoSocial>Empresa de Exemplo Ltda</RazaoSocial><NomeFantasia>Exemplo</NomeFantasia>"
         "<Endereco><Endereco>Avenida Sete de Setembro</Endereco><Numero>100</Numero>"
         "<Bairro>Centro</Bairro><CodigoMunicipio>2927408</CodigoMunicipio><Uf>BA</Uf>"
         "<Cep>40060001</Cep></Endereco><Contato><Telefone>7133334444</Telefone>"
         "<Email>contato@example.org</Email></Contato></PrestadorServico>\n"
         "<TomadorServico><IdentificacaoTomador><CpfCnpj><Cpf>52998224725</Cpf></CpfCnpj>"
         "</IdentificacaoTomador><RazaoSocial>Fulano de Tal</RazaoSocial><Endereco>"
         "<Endereco>Rua das Flores</Endereco><Numero>7</Numero><Complemento>Apto 2"
         "</Complemento><Bairro>Barra</Bairro><CodigoMunicipio>2927408</CodigoMunicipio>"
         "<Uf>BA</Uf><Cep>40140000</Cep></Endereco></TomadorServico>\n"
         "<OrgaoGerador><CodigoMunicipio>2927408</CodigoMunicipio><Uf>BA</Uf></OrgaoGerador>\n"
         "</InfNfse>\n" +
         Signature("N1") +
         "\n"
         "</Nfse>\n"
         "</r:CompNfse>\n"
         "</r:ConsultarNfseRpsResposta>\n";
}

// The service's return messages in place of the invoice.
inline std::string QueryResponseWithMessages() {
  return "<ConsultarNfseRpsResposta xmlns=\"" +
         Namespace("servico_consultar_nfse_rps_resposta_v03.xsd") + "\" xmlns:t=\"" + kTypes +
         "\"><t:ListaMensagemRetorno><t:MensagemRetorno><t:Codigo>E4</t:Codigo>"
         "<t:Mensagem>RPS não encontrado</t:Mensagem><t:Correcao>Confira o número</t:Correcao>"
         "</t:MensagemRetorno></t:ListaMensagemRetorno></ConsultarNfseRpsResposta>";
}

}  // namespace checks::testing
