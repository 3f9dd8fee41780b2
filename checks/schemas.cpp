// Compiling the schemas: every file a schema reaches (its imports, a DOCTYPE's DTD) comes from
// the set being compiled, by its file name, through an entity loader installed only meanwhile.
// libxml2's loader is process-wide; the programs compile on one thread.

#include "checks/schemas.h"

#include <libxml/parser.h>
#include <libxml/parserInternals.h>
#include <libxml/xmlIO.h>

#include "checks/validation.h"
#include "files/files.h"

namespace checks {

namespace {

namespace fs = std::filesystem;

// The base of every schema's address while compiling: a relative import resolves under it, and
// the loader takes only the file name of any address.
constexpr std::string_view kBase = "nfse-schemas:/";

// The bytes of a schema file by name; fails with a reason when there is none.
using Reader = std::function<std::string(std::string_view name)>;

// The state of one Compile call, reached by the loader through the thread_local below and by the
// error handlers through their context pointer.
struct Compiling {
  const Reader* read = nullptr;
  std::string unreadable;  // why the first file that could not be given was not
  std::string firstError;  // libxml2's first complaint, with its file and line
};

// libxml2's entity loader receives no user context, so the set being compiled is reached through
// this pointer, which is set only while Compile runs.
thread_local Compiling* compiling = nullptr;

std::string_view FileNameOf(std::string_view address) {
  // Either separator counts, so "nfse-schemas:/a/b.xsd" and "a\b.xsd" both give "b.xsd".
  const std::size_t slash = address.find_last_of("/\\");
  return slash == std::string_view::npos ? address : address.substr(slash + 1);
}

xmlParserInputPtr LoadFromTheSet(const char* address, const char*, xmlParserCtxtPtr context) {
  // Outside Compile every load is refused.
  if (!compiling || !address) return nullptr;
  const std::string name(FileNameOf(address));
  std::string bytes;
  try {
    bytes = (*compiling->read)(name);
  } catch (const std::exception& e) {
    // Only the first failure's reason is kept. Returning null leaves libxml2 without that file.
    if (compiling->unreadable.empty()) compiling->unreadable = e.what();
    return nullptr;
  }
  // The buffer copies the bytes.
  xmlParserInputBufferPtr buffer = xmlParserInputBufferCreateMem(
      bytes.data(), static_cast<int>(bytes.size()), XML_CHAR_ENCODING_NONE);
  if (!buffer) return nullptr;
  xmlParserInputPtr input = xmlNewIOInputStream(context, buffer, XML_CHAR_ENCODING_NONE);
  if (!input) {
    xmlFreeParserInputBuffer(buffer);
    return nullptr;
  }
  // Naming the input under kBase makes its own relative imports resolve under the base again,
  // where only the file name counts.
  const std::string url = std::string(kBase) + name;
  input->filename =
      reinterpret_cast<char*>(xmlStrdup(reinterpret_cast<const xmlChar*>(url.c_str())));
  return input;
}

// Used during validation so the checked document cannot pull in any external entity or DTD; such a
// load simply fails.
xmlParserInputPtr LoadNothing(const char*, const char*, xmlParserCtxtPtr) { return nullptr; }

// Installs `loader` and a handler of libxml2's errors for as long as it lives.
class InPlace {
 public:
  // Saves libxml2's current global loader, structured error handler and context before replacing
  // them. The destructor puts them back, also when an exception unwinds. Copying is deleted so
  // they are restored only once.
  InPlace(xmlExternalEntityLoader loader, xmlStructuredErrorFunc onError, void* context)
      : loader_(xmlGetExternalEntityLoader()),
        onError_(xmlStructuredError),
        context_(xmlStructuredErrorContext) {
    xmlSetExternalEntityLoader(loader);
    xmlSetStructuredErrorFunc(context, onError);
  }
  ~InPlace() {
    xmlSetExternalEntityLoader(loader_);
    xmlSetStructuredErrorFunc(context_, onError_);
  }
  InPlace(const InPlace&) = delete;
  InPlace& operator=(const InPlace&) = delete;

 private:
  xmlExternalEntityLoader loader_;
  xmlStructuredErrorFunc onError_;
  void* context_;
};

void KeepFirst(void* context, xmlError* error) {
  auto* state = static_cast<Compiling*>(context);
  // Only the first error-level complaint is kept; warnings and later errors are skipped.
  if (!state->firstError.empty() || !error || error->level < XML_ERR_ERROR) return;
  std::string where;
  if (error->file) where = std::string(FileNameOf(error->file));
  if (error->line > 0) where += (where.empty() ? "line " : ", line ") + std::to_string(error->line);
  std::string message = error->message ? error->message : "an error without a message";
  while (!message.empty() && (message.back() == '\n' || message.back() == '\r')) message.pop_back();
  state->firstError = where.empty() ? message : where + ": " + message;
}

// Swallows global errors during validation; the validator's own handler, set on its context, still
// receives its errors.
void Ignore(void*, xmlError*) {}

}  // namespace

struct Schemas::Compiled {
  // One compiled schema per entry of kDocumentSchemas, at the same index; null until compiled.
  std::array<xmlSchemaPtr, kDocumentSchemas.size()> schemas{};

  ~Compiled() {
    // Frees only the schemas that were compiled, so a set abandoned midway frees just what it had.
    for (xmlSchemaPtr schema : schemas)
      if (schema) xmlSchemaFree(schema);
  }
};

Schemas::Schemas() : compiled_(std::make_unique<Compiled>()) {}
Schemas::Schemas(Schemas&&) noexcept = default;
Schemas& Schemas::operator=(Schemas&&) noexcept = default;
Schemas::~Schemas() = default;

// A linear lookup by document name. It returns null for a name that is none of the documents,
// which Validate turns into -1.
const _xmlSchema* Schemas::For(std::string_view documentName) const {
  for (std::size_t i = 0; i < kDocumentSchemas.size(); ++i)
    if (kDocumentSchemas[i].document == documentName) return compiled_->schemas[i];
  return nullptr;
}

Schemas Schemas::Compile(const Reader& read, const std::string& source) {
  xmlInitParser();
  Schemas result;
  Compiling state;
  state.read = &read;
  // The pointer is set before the loader is installed, and done resets it on every exit. Because
  // done is declared before inPlace, it is destroyed after it, so the loader is uninstalled before
  // the pointer is cleared.
  compiling = &state;
  struct Done {
    ~Done() { compiling = nullptr; }
  } done;
  const InPlace inPlace(&LoadFromTheSet, &KeepFirst, &state);
  for (std::size_t i = 0; i < kDocumentSchemas.size(); ++i) {
    const std::string url = std::string(kBase) + std::string(kDocumentSchemas[i].file);
    xmlSchemaParserCtxtPtr parser = xmlSchemaNewParserCtxt(url.c_str());
    if (!parser) throw SchemaError("The schemas could not be compiled: out of memory");
    xmlSchemaSetParserStructuredErrors(parser, &KeepFirst, &state);
    result.compiled_->schemas[i] = xmlSchemaParse(parser);
    xmlSchemaFreeParserCtxt(parser);
    // Any error-level complaint fails the set, even when libxml2 still returned a schema. What
    // result already holds is freed as the throw unwinds.
    if (!result.compiled_->schemas[i] || !state.firstError.empty()) {
      // An unreadable file's reason is preferred, then libxml2's first complaint, then a generic
      // one naming the schema file.
      const std::string reason = !state.unreadable.empty() ? state.unreadable
                                 : !state.firstError.empty()
                                     ? state.firstError
                                     : std::string(kDocumentSchemas[i].file) + " does not compile";
      throw SchemaError("The schemas " + source + " cannot be used: " + reason, reason,
                        errors::Context::InFile(source));
    }
  }
  return result;
}

const Schemas& Schemas::BuiltIn() {
  // A function-local static, compiled once on first use with thread-safe initialization. If
  // compiling throws, the next call tries again.
  static const Schemas builtIn = Compile(
      [](std::string_view name) -> std::string {
        for (const SchemaFile& file : BuiltInSchemaFiles())
          if (file.name == name) return std::string(file.text);
        throw SchemaError("there is no schema file named \"" + std::string(name) + "\"");
      },
      "built into the program");
  return builtIn;
}

Schemas Schemas::FromFolder(const fs::path& folder) {
  const std::u8string u8 = folder.u8string();
  const std::string shown = "in \"" + std::string(u8.begin(), u8.end()) + "\"";
  std::error_code ec;
  // is_directory with an error code returns false instead of throwing for a missing or
  // inaccessible path.
  if (!fs::is_directory(folder, ec))
    throw SchemaError("The schemas " + shown + " cannot be used: it is not a folder",
                      "it is not a folder",
                      errors::Context::InFile(std::string(u8.begin(), u8.end())));
  return Compile(
      [&folder](std::string_view name) {
        return files::ReadFileBytes(folder / fs::path(std::u8string(name.begin(), name.end())));
      },
      shown);
}

int Validate(const Schemas& schemas, std::string_view documentName, xmlDoc* document,
             xmlStructuredErrorFunc onError, void* context) {
  xmlSchemaPtr schema = const_cast<xmlSchemaPtr>(schemas.For(documentName));
  if (!schema) return -1;
  // During validation no external entity loads and stray global errors are swallowed; the
  // validator's errors still go to onError through its own context.
  const InPlace inPlace(&LoadNothing, &Ignore, nullptr);
  xmlSchemaValidCtxtPtr validator = xmlSchemaNewValidCtxt(schema);
  if (!validator) return -1;
  xmlSchemaSetValidStructuredErrors(validator, onError, context);
  // libxml2 returns 0 for a valid document, a positive code when it is invalid, and -1 on an
  // internal error.
  const int result = xmlSchemaValidateDoc(validator, document);
  xmlSchemaFreeValidCtxt(validator);
  return result;
}

}  // namespace checks
