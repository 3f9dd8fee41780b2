/*
 * Runs the sign and verify commands over the signatures library, and each one first refuses, once,
 * when the build has no signing. Signing loads the key, with its password asked through a prompt
 * that runs only if the key needs one, then signs the input and writes it; a failure at any step
 * names that step's file and stops the command. Verification loads the optional trust anchors,
 * then verifies each file on its own, printing its report and going on past failures.
 */
#include "nfse/signing_commands.h"

#include <cstdlib>

#include "binding/binding.h"
#include "files/files.h"
#include "nfse/envelope.h"
#include "nfse/io.h"
#include "nfse/messages.h"
#include "nfse/platform.h"
#include "nfse/verify_output.h"
#include "signatures/signatures.h"

namespace nfse {

namespace {

// Where the key's password comes from, asked only when the key turns out to need one.
signatures::PasswordPrompt PasswordSource(const std::optional<std::string>& passwordFile,
                                          const std::string& key) {
  // The file and key names are captured by copy, since the prompt may be called after this
  // function returns.
  return [passwordFile, key] {
    if (passwordFile) {
      std::string bytes = files::ReadFileBytes(platform::PathNamed(*passwordFile));
      signatures::Password password = signatures::Password::FirstLineOf(bytes);
      // The file's raw bytes, which hold the password, are wiped once its first line has been
      // taken.
      signatures::WipeSecret(bytes.data(), bytes.size());
      return password;
    }
    if (const char* variable = std::getenv(kPasswordVariable))
      return signatures::Password::FirstLineOf(variable);
    return platform::ReadPasswordAtTerminal("Password for " + ShownName(key) + ": ");
  };
}

// A build without signing says so once, as the whole command's failure.
bool RefusedWithoutSigning(const Streams& streams) {
  if (signatures::SigningAvailable()) return false;
  streams.err << "nfse: this build has no signing: it was built without xmlsec1 and OpenSSL\n";
  return true;
}

// The bytes of the message a file holds: the document itself, or the one its envelope carries.
std::string MessageBytes(std::string bytes) {
  // A substring test skips parsing when the word is absent; a parsed file whose root is no
  // envelope passes unchanged.
  if (bytes.find("Envelope") == std::string::npos) return bytes;
  const auto document = binding::ParseDocument(bytes, binding::Layout::Service);
  return IsEnvelope(*document->DocumentElement()) ? CarriedMessage(*document) : bytes;
}

Verified VerifyOne(const std::string& file, const signatures::TrustAnchors* trust,
                   std::istream& in) {
  // The document stays none when the root is not one of the four; the signatures are still
  // reported.
  Verified verified{file, std::nullopt, {}, std::nullopt};
  try {
    const signatures::VerifiedDocument document =
        signatures::VerifySignatures(MessageBytes(ReadInput(file, in)), trust);
    if (const auto kind = DocumentOf(document.rootName, document.rootNamespace))
      verified.document = std::string(RootName(*kind));
    verified.signatures = document.signatures;
    // A file with no signature is a failure, not a success with nothing checked.
    if (verified.signatures.empty()) verified.error = "it holds no signature";
  } catch (const std::exception& e) {
    verified.error = Reason(e);
  }
  return verified;
}

}  // namespace

int SignDocument(const SignArguments& arguments, const Streams& streams) {
  if (RefusedWithoutSigning(streams)) return kFailed;
  std::optional<signatures::SigningKey> key;
  try {
    std::optional<std::filesystem::path> certificate;
    if (arguments.certificate) certificate = platform::PathNamed(*arguments.certificate);
    key.emplace(signatures::LoadSigningKey(platform::PathNamed(arguments.key), certificate,
                                           PasswordSource(arguments.passwordFile, arguments.key)));
  } catch (const std::exception& e) {
    streams.err << FailureLine(arguments.key, Reason(e)) << '\n';
    return kFailed;
  }
  std::string bytes;
  try {
    bytes = signatures::SignedBytes(ReadInput(arguments.in, streams.in), *key, arguments.options);
  } catch (const std::exception& e) {
    streams.err << FailureLine(arguments.in, Reason(e)) << '\n';
    return kFailed;
  }
  try {
    WriteOutput(arguments.out, bytes, streams.out);
  } catch (const std::exception& e) {
    streams.err << FailureLine(arguments.out, Reason(e)) << '\n';
    return kFailed;
  }
  streams.out.flush();
  // A failed flush leaves the stream bad, so an output that could not be written shows in the
  // status.
  return streams.out ? kSucceeded : kFailed;
}

int VerifyFiles(const std::vector<std::string>& files, const std::optional<std::string>& trust,
                Format format, const Streams& streams) {
  if (RefusedWithoutSigning(streams)) return kFailed;
  std::optional<signatures::TrustAnchors> anchors;
  if (trust) {
    try {
      anchors.emplace(platform::PathNamed(*trust));
    } catch (const std::exception& e) {
      streams.err << FailureLine(*trust, Reason(e)) << '\n';
      // A trust file that cannot be read is a usage error, raised before any file is verified.
      return kUsageError;
    }
  }
  VerificationWriter writer(streams.out, format);
  bool failed = false;
  for (const std::string& file : files) {
    const Verified verified = VerifyOne(file, anchors ? &*anchors : nullptr, streams.in);
    writer.Write(verified);
    // A file holds only when it has no error and each of its signatures is valid.
    bool holds = !verified.error;
    for (const signatures::SignatureReport& report : verified.signatures)
      holds = holds && report.valid;
    if (verified.error) {
      // Standard output is flushed first so the failure line follows that file's report when both
      // streams go to one place.
      streams.out.flush();
      streams.err << FailureLine(file, *verified.error) << '\n';
    }
    failed = failed || !holds;
  }
  writer.Finish();
  streams.out.flush();
  if (!streams.out) {
    streams.err << "nfse: the output could not be written\n";
    return kFailed;
  }
  return failed ? kFailed : kSucceeded;
}

}  // namespace nfse
