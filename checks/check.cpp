/*
 * Checks one file's bytes and collects everything it finds into a Report. The bytes are parsed in
 * the service layout and the root is matched against kDocumentSchemas. A carried message may be
 * checked in the file's place; otherwise the schemas, the caller's examiners and the warnings
 * beyond the schemas run, in that order. Read and parse failures become Problem findings instead
 * of exceptions. Collect and CheckSchema share a Collecting counter that caps how many of
 * libxml2's validation errors are listed.
 */
#include "checks/check.h"

#include <libxml/tree.h>

#include <algorithm>
#include <memory>

#include "binding/binding.h"
#include "checks/beyond_schemas.h"
#include "checks/element_path.h"
#include "checks/schema_messages.h"
#include "checks/validation.h"
#include "files/files.h"

namespace checks {

namespace {

// A file broken everywhere would otherwise list one line per element.
constexpr std::size_t kMostSchemaFindings = 1000;

Finding Problem(std::int64_t line, std::string message) {
  return {Severity::Problem, line, {}, std::move(message)};
}

// Context handed to libxml2's error callback: where findings go, and how many error-level errors
// were seen. The count keeps going past the cap so the overflow can be reported.
struct Collecting {
  std::vector<Finding>* findings;
  std::size_t found = 0;
};

void Collect(void* context, xmlError* error) {
  auto* collecting = static_cast<Collecting*>(context);
  // A null error and anything below XML_ERR_ERROR, such as a warning, are dropped.
  if (!error || error->level < XML_ERR_ERROR) return;
  // found counts every error, but only the first kMostSchemaFindings become findings. With 1500
  // errors, 1000 findings are kept and CheckSchema adds "e mais 500 problemas".
  if (++collecting->found <= kMostSchemaFindings)
    collecting->findings->push_back(SchemaFinding(*error));
}

// Joins the document names with ", " in kDocumentSchemas order, for the message about an unknown
// root.
std::string DocumentNames() {
  std::string names;
  for (const DocumentSchema& d : kDocumentSchemas)
    names += (names.empty() ? "" : ", ") + std::string(d.document);
  return names;
}

bool IsDocument(std::string_view name) {
  return std::any_of(kDocumentSchemas.begin(), kDocumentSchemas.end(),
                     [name](const DocumentSchema& d) { return d.document == name; });
}

void CheckSchema(const Schemas& schemas, const std::string& document, xmlDoc* dom, Report& report) {
  Collecting collecting{&report.findings};
  const int result = Validate(schemas, document, dom, &Collect, &collecting);
  if (collecting.found > kMostSchemaFindings) {
    report.findings.push_back(Problem(
        0, "e mais " + std::to_string(collecting.found - kMostSchemaFindings) + " problemas"));
  }
  // A nonzero result with no collected error means validation stopped without saying why, as when
  // Validate finds no compiled schema and returns -1. Without this Problem the report would hold
  // none and the file would count as valid.
  if (result != 0 && collecting.found == 0) {
    report.findings.push_back(
        Problem(0, "o validador não pôde conferir o arquivo (uma referência a entidade, talvez)"));
  }
}

}  // namespace

Report Check(std::string_view bytes, const Options& options) {
  Report report;
  std::shared_ptr<binding::TXMLDocument> document;
  try {
    document = binding::ParseDocument(bytes, binding::Layout::Service);
  } catch (const binding::ParseError& e) {
    report.findings.push_back(
        Problem(e.Where().line, "não é XML bem formado: " + e.ParserReason() + " (linha " +
                                    std::to_string(e.Where().line) + ", coluna " +
                                    std::to_string(e.Where().column) + ")"));
    return report;
  } catch (const std::exception& e) {
    report.findings.push_back(Problem(0, std::string("não pôde ser lido: ") + e.what()));
    return report;
  }

  // Dom() is const, but libxml2's validation takes a non-const xmlDoc; the tree stays owned by
  // `document`, which outlives every use below.
  auto* dom = const_cast<xmlDoc*>(document->Dom());
  const xmlNode* root = xmlDocGetRootElement(dom);
  const std::string name = LocalName(root);
  const std::int64_t rootLine = root ? xmlGetLineNo(root) : 0;
  // The unwrapper is only tried when the root is none of the documents and the caller supplied
  // one.
  if (!IsDocument(name) && options.carried) {
    try {
      // An empty optional means the file carries nothing, and it is then judged as itself below.
      if (const std::optional<std::string> carried = options.carried(*document)) {
        Options inner = options;
        // Clearing carried stops the inner check from unwrapping again, so only one level of
        // envelope is followed.
        inner.carried = nullptr;
        // The inner report replaces this one wholesale, so its document, layout and lines are the
        // carried message's; the Note is then put first.
        report = Check(*carried, inner);
        report.findings.insert(
            report.findings.begin(),
            {Severity::Note,
             rootLine,
             {},
             "o arquivo é um envelope SOAP: o que segue é da mensagem que ele leva, com as "
             "linhas dela"});
        return report;
      }
    } catch (const std::exception& e) {
      // Any std::exception thrown inside the try, by the unwrapper or by the inner check, becomes
      // a Problem on the envelope's root line.
      report.findings.push_back(
          Problem(rootLine, std::string("o envelope não leva uma mensagem legível: ") + e.what()));
      return report;
    }
  }
  if (!IsDocument(name)) {
    // An Envelope root reaches here only when no unwrapper was given or it found nothing, so the
    // message points to unwrapping by hand.
    report.findings.push_back(Problem(
        rootLine, name == "Envelope"
                      ? "é um envelope SOAP: extraia a mensagem com \"nfse unwrap\" e valide-a"
                      : "o elemento raiz " + name +
                            " não é de nenhum destes documentos: " + DocumentNames()));
    return report;
  }
  report.document = name;
  report.layout = binding::DetectLayout(*document);

  // The specified layout gets one Problem and no schema validation; the examiners and the warnings
  // beyond the schemas still run.
  if (report.layout == binding::Layout::Specified) {
    report.findings.push_back(Problem(
        rootLine,
        "o arquivo está no layout especificado, que o serviço não aceita: converta-o com "
        "\"nfse convert --to service\" (ou abra o pedido com \"Layout do serviço\" desmarcado e "
        "salve-o com ele marcado)"));
  } else {
    // A caller's Schemas must outlive this call; otherwise the built-in set is used, compiled on
    // first use.
    CheckSchema(options.schemas ? *options.schemas : Schemas::BuiltIn(), name, dom, report);
  }
  // Each examiner gets the same bytes and DOM checked here, and its findings keep the order it
  // returned them in.
  for (const Examiner& examine : options.examiners) {
    std::vector<Finding> found = examine({bytes, dom, name});
    report.findings.insert(report.findings.end(), std::make_move_iterator(found.begin()),
                           std::make_move_iterator(found.end()));
  }
  // A fixed options.now makes the future-date warnings repeatable.
  AddWarningsBeyondSchemas(dom, options.now.value_or(std::chrono::system_clock::now()),
                           report.findings);
  return report;
}

Report CheckFile(const std::filesystem::path& file, const Options& options) {
  std::string bytes;
  try {
    // A read failure arrives as files::Error and is turned into an Unreadable report instead of
    // propagating.
    bytes = files::ReadFileBytes(file);
  } catch (const files::Error& e) {
    return Unreadable(e.Reason());
  }
  return Check(bytes, options);
}

Report CheckFile(const std::filesystem::path& file,
                 const std::optional<std::filesystem::path>& schemaFolder, Options options) {
  if (!schemaFolder) return CheckFile(file, options);
  // The compiled set lives on this frame and options is a copy, so the pointer never outlives the
  // call. A folder whose schemas do not compile throws SchemaError from here, uncaught.
  const Schemas schemas = Schemas::FromFolder(*schemaFolder);
  options.schemas = &schemas;
  return CheckFile(file, options);
}

Report Unreadable(std::string_view reason) {
  Report report;
  report.findings.push_back(Problem(0, "o arquivo não pôde ser lido: " + std::string(reason)));
  return report;
}

}  // namespace checks
