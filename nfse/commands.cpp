/*
 * Parses the nfse command line with CLI11 and runs one of its six commands over the Streams it is
 * given. Run declares each subcommand's options into locals, parses, and hands those locals to
 * that command's runner. list runs ListOne on each file in turn with a ListingWriter and a
 * Progress. convert and unwrap go through WriteFrom, which reads one input, builds the bytes and
 * writes one output. Each failure becomes one line on the error stream and later files still run;
 * Finished flushes the output last, so an output that could not be written also fails the run.
 */
#include "nfse/commands.h"

#include <CLI/CLI.hpp>

#include <optional>

#include "binding/binding.h"
#include "nfse/envelope.h"
#include "nfse/io.h"
#include "nfse/messages.h"
#include "nfse/output.h"
#include "nfse/progress.h"
#include "nfse/signing_commands.h"
#include "nfse/validate.h"

namespace nfse {

namespace {

using binding::Layout;

// Appended to the main footer and, at the end of Run's setup, to every command's own footer, so
// each help text states the inputs and exit statuses.
constexpr const char* kInputsAndStatuses =
    "Each FILE, IN and ENVELOPE may be a document or a SOAP envelope carrying one; \"-\" reads\n"
    "standard input. Exit status: 0 when every file succeeded, 1 when any failed (each failure\n"
    "is one line on standard error), 2 on a usage error.";

constexpr const char* kCommands =
    "Commands:\n"
    "  nfse list [--layout specified|service|auto] [--format text|json] FILE...\n"
    "  nfse convert --to specified|service IN OUT\n"
    "  nfse unwrap ENVELOPE OUT\n"
    "  nfse validate [--schemas DIR] [--format text|json] FILE...\n"
    "  nfse sign --key FILE [--cert FILE] [--password-file FILE]\n"
    "            [--placement document|element] [--digest sha1|sha256] IN OUT\n"
    "  nfse verify [--trust PATH] [--format text|json] FILE...\n"
    "Run \"nfse COMMAND --help\" for a command's options.\n\n";

// Opens and lists one file without letting a std::exception out: any from reading, opening or
// listing ends up in error, and whatever was set before the throw stays. With listing.failure set,
// the values gathered so far are kept and counted in the message: two values give "the listing
// stopped after 2 values: " and then the reason, while one gives "1 value".
Listed ListOne(const std::string& file, std::optional<Layout> layout, std::istream& in) {
  // Fields in order: file, root name, layout, values, error; all but file start empty, so a failed
  // open leaves only file and error set.
  Listed listed{file, std::nullopt, std::nullopt, {}, std::nullopt};
  try {
    const Message message = OpenMessage(ReadInput(file, in), layout);
    listed.document = std::string(RootName(message.document));
    listed.layout = message.layout;
    listings::Listing listing = List(message);
    listed.values = std::move(listing.values);
    if (listing.failure) {
      const std::size_t n = listed.values.size();
      listed.error = "the listing stopped after " + std::to_string(n) +
                     (n == 1 ? " value: " : " values: ") + Reason(*listing.failure);
    }
  } catch (const std::exception& e) {
    listed.error = Reason(e);
  }
  return listed;
}

// Output that could not be written (a full disk, a closed stream) fails the run.
int Finished(bool failed, const Streams& streams) {
  streams.out.flush();
  if (!streams.out) {
    streams.err << "nfse: the output could not be written\n";
    return kFailed;
  }
  return failed ? kFailed : kSucceeded;
}

int ListFiles(const std::vector<std::string>& files, std::optional<Layout> layout, Format format,
              const Streams& streams) {
  // Each file calls BeforeOutput, then BeforeError only when it failed, then Advance, in that
  // order.
  Progress progress(streams.err, streams.out, files.size(), streams.errIsTerminal,
                    streams.outIsTerminal);
  ListingWriter writer(streams.out, format);
  bool failed = false;
  for (const std::string& file : files) {
    const Listed listed = ListOne(file, layout, streams.in);
    progress.BeforeOutput();
    writer.Write(listed);
    if (listed.error) {
      failed = true;
      // This file's listing is flushed before its failure line, so where both streams reach one
      // terminal the line comes after the file's output.
      streams.out.flush();
      progress.BeforeError();
      streams.err << FailureLine(file, *listed.error) << '\n';
    }
    progress.Advance();
  }
  // Finish runs once after the last file, whether or not any failed, before the run's status is
  // decided.
  writer.Finish();
  return Finished(failed, streams);
}

// Runs `make` for the bytes to write and writes them to `output`; a failure is told on one line
// naming the input, or the output when writing failed.
template <class Make>
int WriteFrom(const std::string& input, const std::string& output, const Streams& streams,
              Make&& make) {
  // A read failure and a failure of make are both named by the input; nothing is written unless
  // make returned, so a failed conversion leaves OUT untouched.
  std::string bytes;
  try {
    bytes = make(ReadInput(input, streams.in));
  } catch (const std::exception& e) {
    streams.err << FailureLine(input, Reason(e)) << '\n';
    return kFailed;
  }
  try {
    WriteOutput(output, bytes, streams.out);
  } catch (const std::exception& e) {
    streams.err << FailureLine(output, Reason(e)) << '\n';
    return kFailed;
  }
  // Only the output stream's state is left to decide: with OUT "-", a failed write to standard
  // output is caught here.
  return Finished(false, streams);
}

// A signature covers the document as it was written: a conversion rewrites it, so the signatures
// it carries no longer hold, which is said, and the converted file written all the same.
int ConvertFile(const std::string& input, const std::string& output, Layout target,
                const Streams& streams) {
  // The document is opened with its layout detected. The signature warning goes to the error
  // stream but does not fail the run. ConvertedBytes' read-back check can still throw, and
  // WriteFrom then reports it against the input.
  return WriteFrom(input, output, streams, [&](const std::string& bytes) {
    const Message message = OpenMessage(bytes, std::nullopt);
    if (HoldsSignature(message)) {
      streams.err << "nfse: " << ShownName(input)
                  << ": its signatures no longer hold in the converted document; sign it again\n";
    }
    return ConvertedBytes(message, target);
  });
}

int UnwrapFile(const std::string& input, const std::string& output, const Streams& streams) {
  return WriteFrom(input, output, streams, [&](const std::string& bytes) {
    // Parsed in the service layout, which keeps all a file holds, as an envelope needs; a root
    // that is not an envelope throws Failure, which WriteFrom reports against the input.
    const auto envelope = binding::ParseDocument(bytes, Layout::Service);
    const auto root = envelope->DocumentElement();
    if (!IsEnvelope(*root)) {
      throw Failure("not a SOAP envelope: its root element is \"" + root->LocalName() +
                    "\" in the namespace \"" + root->NamespaceURI() + "\"");
    }
    return CarriedMessage(*envelope);
  });
}

// auto forces no layout and leaves the reader to detect it; the --layout check lets only specified
// or service reach LayoutNamed.
std::optional<Layout> LayoutChoice(const std::string& name) {
  return name == "auto" ? std::nullopt : binding::LayoutNamed(name);
}

}  // namespace

int Run(const std::vector<std::string>& args, const Streams& streams) {
  CLI::App app(
      "Lists, converts, unwraps, validates, signs and verifies the XML messages of the NFS-e "
      "cancellation and query services: CancelarNfseEnvio, CancelarNfseResposta, "
      "ConsultarNfseRpsEnvio and ConsultarNfseRpsResposta.",
      "nfse");
  // A path such as "/data/response.xml" is a file on every platform (root-relative on Windows,
  // and what MSYS shells pass there), never a Windows-style "/option". Set before the commands
  // are added, which take it from here.
  app.allow_windows_style_options(false);
  // Exactly one command must be named; none, or a second one, is a parse error with status 2.
  app.require_subcommand(1);
  app.footer(std::string(kCommands) + kInputsAndStatuses);

  CLI::App* list = app.add_subcommand(
      "list", "Lists each file's values, one a line: its path below the root, a tab, its value");
  // Defaults are shown in help through capture_default_str; IsMember rejects any other value at
  // parse time as a usage error.
  std::string layoutName = "auto";
  list->add_option("--layout", layoutName,
                   "The layout the files are read in; auto: the one their elements are in "
                   "(specified when nothing tells)")
      ->check(CLI::IsMember({"specified", "service", "auto"}))
      ->capture_default_str();
  std::string formatName = "text";
  list->add_option("--format", formatName,
                   "text: path, tab, value; json: an array of one object per file")
      ->check(CLI::IsMember({"text", "json"}))
      ->capture_default_str();
  std::vector<std::string> files;
  // required() on a vector option needs at least one FILE; files are kept in the order given,
  // which is the order they are listed in.
  list->add_option("FILE", files, "The files to list, in order")->required();

  CLI::App* convert = app.add_subcommand(
      "convert", "Writes a document in the other namespace layout: the same values, in order");
  // No default: --to must be given.
  std::string targetName;
  convert->add_option("--to", targetName, "The layout to write")
      ->check(CLI::IsMember({"specified", "service"}))
      ->required();
  std::string convertIn;
  std::string convertOut;
  convert->add_option("IN", convertIn, "The document to convert")->required();
  convert->add_option("OUT", convertOut, "The file to write (\"-\": standard output)")->required();

  CLI::App* unwrap =
      app.add_subcommand("unwrap", "Writes the message a SOAP envelope carries as a document");
  std::string unwrapIn;
  std::string unwrapOut;
  unwrap->add_option("ENVELOPE", unwrapIn, "The SOAP 1.1 or 1.2 envelope")->required();
  unwrap->add_option("OUT", unwrapOut, "The file to write (\"-\": standard output)")->required();

  CLI::App* validate = app.add_subcommand(
      "validate",
      "Checks each file against the service's schemas: its findings, one a line, then its verdict");
  std::string schemaFolder;
  // Left empty when --schemas is absent; Run passes an empty value on as no folder, so --schemas
  // "" also means the built-in schemas.
  validate->add_option("--schemas", schemaFolder,
                       "A folder of the platform's own schema files, used instead of the built-in "
                       "schemas; nothing is fetched from the network");
  std::string validateFormat = "text";
  validate
      ->add_option("--format", validateFormat,
                   "text: FILE:LINE: PATH: message, then FILE: válido or inválido; json: an array "
                   "of one object per file")
      ->check(CLI::IsMember({"text", "json"}))
      ->capture_default_str();
  std::vector<std::string> validated;
  validate->add_option("FILE", validated, "The files to check, in order")->required();

  CLI::App* sign = app.add_subcommand(
      "sign",
      "Signs a request (CancelarNfseEnvio or ConsultarNfseRpsEnvio) with your certificate: an "
      "enveloped XML signature, inclusive C14N, the certificate in KeyInfo. The key's password "
      "comes from --password-file, else from the environment variable NFSE_KEY_PASSWORD, else "
      "from the terminal without echo");
  // key, certificate, passwordFile, in and out are filled by parsing; its options are set from
  // placement and digest only after parsing, in the sign branch.
  SignArguments signing;
  sign->add_option("--key", signing.key,
                   "The key: a PKCS#12 file (.pfx, .p12) holding its certificate, or a PEM key")
      ->required();
  sign->add_option("--cert", signing.certificate,
                   "The PEM key's certificate, when the key file does not hold it");
  sign->add_option("--password-file", signing.passwordFile,
                   "A file whose first line is the key's password");
  std::string placementName = "document";
  sign->add_option("--placement", placementName,
                   "document: the whole document, signature as the root's last child; element: "
                   "InfPedidoCancelamento by its Id, signature inside Pedido")
      ->check(CLI::IsMember({"document", "element"}))
      ->capture_default_str();
  std::string digestName = "sha1";
  sign->add_option("--digest", digestName, "sha1: RSA-SHA1 and SHA-1; sha256: RSA-SHA256, SHA-256")
      ->check(CLI::IsMember({"sha1", "sha256"}))
      ->capture_default_str();
  sign->add_option("IN", signing.in, "The request to sign")->required();
  sign->add_option("OUT", signing.out, "The file to write (\"-\": standard output; may be IN)")
      ->required();

  CLI::App* verify = app.add_subcommand(
      "verify",
      "Verifies every XML signature of each file with its own certificate and reports its "
      "signer, CNPJ or CPF, dates, algorithms and verdict");
  // An optional, so an absent --trust stays nullopt and is told apart from a given path.
  std::optional<std::string> trust;
  verify->add_option("--trust", trust,
                     "A certificate file, or a folder of them, the signers' chains must lead to; "
                     "without it the chains are not checked");
  std::string verifyFormat = "text";
  verify->add_option("--format", verifyFormat, "text, or json: an array of one object per file")
      ->check(CLI::IsMember({"text", "json"}))
      ->capture_default_str();
  std::vector<std::string> verifyFiles;
  verify->add_option("FILE", verifyFiles, "The files to verify, in order")->required();

  // Set once every subcommand exists; kCommands stays on the main help only.
  for (CLI::App* command : {list, convert, unwrap, validate, sign, verify})
    command->footer(kInputsAndStatuses);

  try {
    // CLI11's parse of a vector consumes arguments from its back, so they are handed over last
    // first.
    std::vector<std::string> reversed(args.rbegin(), args.rend());
    app.parse(reversed);
  } catch (const CLI::ParseError& e) {
    // app.exit writes the help or the error to the given streams and returns 0 only for a help
    // request, so --help exits 0 and any other parse error 2.
    return app.exit(e, streams.out, streams.err) == 0 ? kSucceeded : kUsageError;
  }

  // At most one branch matches, since exactly one command is required; the checks run in this
  // order.
  if (list->parsed()) {
    return ListFiles(files, LayoutChoice(layoutName),
                     formatName == "json" ? Format::Json : Format::Text, streams);
  }
  if (validate->parsed()) {
    return ValidateFiles(
        validated, schemaFolder.empty() ? std::nullopt : std::optional<std::string>(schemaFolder),
        validateFormat == "json" ? Format::Json : Format::Text, streams);
  }
  // IsMember admits only specified or service for --to, and LayoutNamed's result is dereferenced
  // here without a test.
  if (convert->parsed())
    return ConvertFile(convertIn, convertOut, *binding::LayoutNamed(targetName), streams);
  if (sign->parsed()) {
    // Any placement but element maps to Document and any digest but sha256 to Sha1; the parse
    // checks keep each option to its two names.
    signing.options.placement = placementName == "element" ? signatures::Placement::Element
                                                           : signatures::Placement::Document;
    signing.options.digest =
        digestName == "sha256" ? signatures::Digest::Sha256 : signatures::Digest::Sha1;
    return SignDocument(signing, streams);
  }
  if (verify->parsed())
    return VerifyFiles(verifyFiles, trust, verifyFormat == "json" ? Format::Json : Format::Text,
                       streams);
  // Every other command has been ruled out, so this is unwrap.
  return UnwrapFile(unwrapIn, unwrapOut, streams);
}

}  // namespace nfse
