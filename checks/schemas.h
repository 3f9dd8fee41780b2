#pragma once

#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "errors/errors.h"

struct _xmlSchema;

namespace checks {

// A schema folder or schema that cannot be used; what() says which file and why.
class SchemaError : public errors::Error {
 public:
  using errors::Error::Error;
};

// The four message schemas of the service compiled, each with the types and XML Signature
// schemas it imports, by the file names the platform gives them:
//   servico_cancelar_nfse_envio_v03.xsd, servico_cancelar_nfse_resposta_v03.xsd,
//   servico_consultar_nfse_rps_envio_v03.xsd, servico_consultar_nfse_rps_resposta_v03.xsd,
//   tipos_v03.xsd, xmldsig-core-schema20020212_v03.xsd.
// Whatever a schema imports or names (an import by an http URL, a DOCTYPE's external DTD) is
// looked up by its file name among these and nowhere else: nothing is fetched.
class Schemas {
 public:
  // The schemas built into the library, for the schema host the build was configured with;
  // compiled on first use and kept for the process.
  static const Schemas& BuiltIn();
  // The platform's own schema files, kept in `folder` under the names above. Fails with
  // SchemaError naming the file and the reason when one is missing, unreadable or malformed.
  static Schemas FromFolder(const std::filesystem::path& folder);

  Schemas(Schemas&&) noexcept;
  Schemas& operator=(Schemas&&) noexcept;
  ~Schemas();

  // The compiled schema of the document whose root has that local name, or null.
  const _xmlSchema* For(std::string_view documentName) const;

 private:
  Schemas();
  // Compiles the message schemas with every file from `read` (by name); `source` says where
  // they come from in a failure.
  static Schemas Compile(const std::function<std::string(std::string_view name)>& read,
                         const std::string& source);

  struct Compiled;
  std::unique_ptr<Compiled> compiled_;
};

// The file names of the schemas, in the order above, and the built-in text of each.
struct SchemaFile {
  std::string_view name;
  std::string_view text;
};
const std::array<SchemaFile, 6>& BuiltInSchemaFiles();

// The document names the schemas check, each with its message schema's file name.
struct DocumentSchema {
  std::string_view document;
  std::string_view file;
};
inline constexpr std::array<DocumentSchema, 4> kDocumentSchemas = {{
    {"CancelarNfseEnvio", "servico_cancelar_nfse_envio_v03.xsd"},
    {"CancelarNfseResposta", "servico_cancelar_nfse_resposta_v03.xsd"},
    {"ConsultarNfseRpsEnvio", "servico_consultar_nfse_rps_envio_v03.xsd"},
    {"ConsultarNfseRpsResposta", "servico_consultar_nfse_rps_resposta_v03.xsd"},
}};

}  // namespace checks
