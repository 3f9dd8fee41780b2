#pragma once

#include <QString>

// The log messages of both programs' handlers, each written after a log line's time stamp and
// starting with " - ". `title` is the program's document title, `path` the file chosen.
namespace window_shell::messages {

QString NewSucceeded(const QString& title);
QString NewFailed(const QString& title);
QString OpenSucceeded(const QString& title);
QString OpenFailed(const QString& title);
QString SaveSucceeded(const QString& path);
QString SaveFailed();

// "Assinar": `path` signed by `signer`, whose certificate is valid until `lastValidDay`
// ("2025-01-31", shown as the date).
QString SignSucceeded(const QString& path, const QString& signer, const QString& lastValidDay);
// Followed by the failure's reason.
QString SignFailed();
// The reason when nothing was saved or opened on the request tab yet.
QString NothingToSign();

// What every log line of an action done under the service layout ends with, after the message.
QString ServiceLayoutMark();
// Why an Open under the service layout refused a file: its elements are in the specified layout.
QString FileInSpecifiedLayout();

// Validar's lines: its verdict on the file at `path` (ends in ": válido" or ": inválido"), why the
// file's last action (its caption) failed, that there is no file to check, that the check itself
// failed, and which schemas it uses from now on.
QString ValidationVerdict(const QString& title, const QString& path, bool valid);
QString ActionFailedBecause(const QString& action, const QString& reason);
QString NothingToValidate();
QString ValidationFailed(const QString& reason);
QString SchemaFolderChosen(const QString& folder);
QString BuiltInSchemasChosen();

}  // namespace window_shell::messages
