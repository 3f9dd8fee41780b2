// The platform's own schema files, from a folder made here: imports resolve by file name inside
// the folder only, and a folder that cannot be used fails clearly.

#include "checks/schemas.h"

#include <gtest/gtest.h>

#include "checks/check.h"
#include "checks/tests/samples.h"
#include "test_support/test_support.h"

namespace checks {
namespace {

class SchemaFolder : public ::testing::Test {
 protected:
  // The built-in files, with `from` replaced by `to` in the file `name`, or none of them.
  void WriteFiles(std::string_view name = {}, std::string_view from = {}, std::string_view to = {},
                  bool omit = false) {
    for (const SchemaFile& file : BuiltInSchemaFiles()) {
      std::string text(file.text);
      if (file.name == name) {
        if (omit) continue;
        const std::size_t at = text.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        text.replace(at, from.size(), to);
      }
      folder_.Write(std::string(file.name), text);
    }
  }

  // Why FromFolder fails, or empty.
  std::string Failure() {
    try {
      Schemas::FromFolder(folder_.path());
    } catch (const SchemaError& e) {
      return e.what();
    }
    return {};
  }

  test_support::TempFolder folder_;
};

TEST_F(SchemaFolder, GivesTheVerdictsOfTheBuiltInSchemas) {
  WriteFiles();
  const Schemas schemas = Schemas::FromFolder(folder_.path());
  Options options;
  options.schemas = &schemas;
  for (const std::string& document : {testing::CancelRequest(), testing::CancelResponse(),
                                      testing::QueryRequest(), testing::QueryResponse()}) {
    EXPECT_TRUE(Check(document, options).Valid());
    std::string broken = document;
    broken.replace(broken.find("11222333000181"), 14, "1122233300018");
    EXPECT_EQ(Check(broken, options).findings, Check(broken).findings);
    EXPECT_FALSE(Check(broken, options).Valid());
  }
}

// The W3C's own signature schema carries a DOCTYPE naming an external DTD, and a platform may
// import by an absolute address: both are taken from the folder, by file name, or not at all.
TEST_F(SchemaFolder, AnAbsoluteImportAndAnExternalDtdResolveInsideTheFolder) {
  WriteFiles("tipos_v03.xsd", "schemaLocation=\"xmldsig-core-schema20020212_v03.xsd\"",
             "schemaLocation=\"http://www.w3.org/TR/xmldsig-core/"
             "xmldsig-core-schema20020212_v03.xsd\"");
  WriteFiles("xmldsig-core-schema20020212_v03.xsd", "<schema ",
             "<!DOCTYPE schema PUBLIC \"-//W3C//DTD XMLSchema 200102//EN\" "
             "\"http://www.w3.org/2001/XMLSchema.dtd\" [<!ENTITY dsig "
             "'http://www.w3.org/2000/09/xmldsig#'>]>\n<schema ");
  EXPECT_EQ(Failure(), "");

  folder_.Write("tipos_v03.xsd", "");
  WriteFiles("tipos_v03.xsd", "schemaLocation=\"xmldsig-core-schema20020212_v03.xsd\"",
             "schemaLocation=\"http://example.org/elsewhere/absent.xsd\"");
  const std::string failure = Failure();
  EXPECT_NE(failure.find("absent.xsd"), std::string::npos) << failure;
}

TEST_F(SchemaFolder, AFolderThatCannotBeUsedIsAClearError) {
  WriteFiles("tipos_v03.xsd", "", "", true);
  EXPECT_NE(Failure().find("tipos_v03.xsd"), std::string::npos) << Failure();

  WriteFiles("tipos_v03.xsd", "</xsd:schema>", "</xsd:schem>");
  EXPECT_NE(Failure().find("tipos_v03.xsd, line "), std::string::npos) << Failure();

  WriteFiles("tipos_v03.xsd", "name=\"tsCnpj\"", "name=\"tsCnpjRenamed\"");
  EXPECT_NE(Failure().find("tsCnpj"), std::string::npos) << Failure();

  const std::string notAFolder = [&] {
    try {
      Schemas::FromFolder(folder_ / "tipos_v03.xsd");
    } catch (const SchemaError& e) {
      return std::string(e.what());
    }
    return std::string();
  }();
  EXPECT_NE(notAFolder.find("it is not a folder"), std::string::npos) << notAFolder;
}

}  // namespace
}  // namespace checks
