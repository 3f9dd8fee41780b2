/*
 * Builds the Portuguese log texts that the window handlers write. Each function joins fixed
 * wording around the title, path or reason it is given. Every text begins with " - ", so it reads
 * right after a log line's time stamp, except two: NothingToSign, which is a reason, and
 * ServiceLayoutMark, which is appended to another message. SignSucceeded is the only one that
 * reformats its input; the others only concatenate.
 */
#include "window_shell/messages.h"

#include <QDate>

namespace window_shell::messages {

QString NewSucceeded(const QString& title) {
  // The title appears twice, once as the subject and once in the hint to save it. For title "RPS"
  // the text starts " - RPS Gerado com Sucesso!" and ends "referente ao RPS criado".
  return QStringLiteral(" - ") + title +
         QStringLiteral(
             " Gerado com Sucesso! Clique em \"Salvar\" para gerar o arquivo XML "
             "referente ao ") +
         title + QStringLiteral(" criado");
}

QString NewFailed(const QString& title) {
  return QStringLiteral(" - Erro ao tentar gerar ") + title + QStringLiteral("!");
}

QString OpenSucceeded(const QString& title) {
  return QStringLiteral(" - Arquivo de ") + title + QStringLiteral(" carregado com sucesso!");
}

QString OpenFailed(const QString& title) {
  return QStringLiteral(" - Erro ao tentar carregar arquivo de ") + title +
         QStringLiteral("! Selecione a opção \"Validar\" para mais informações");
}

QString SaveSucceeded(const QString& path) {
  return QStringLiteral(" - Arquivo de Nota Fiscal Eletronica (") + path +
         QStringLiteral(") salvo com sucesso!");
}

QString SaveFailed() { return QStringLiteral(" - Erro ao tentar Salvar Nota Fiscal Eletronica!"); }

QString SignSucceeded(const QString& path, const QString& signer, const QString& lastValidDay) {
  // The day is read as an ISO date and shown as day/month/year, so "2025-01-31" becomes
  // "31/01/2025". Text that does not parse, such as "2025-13-40", is shown exactly as it was
  // given.
  const QDate day = QDate::fromString(lastValidDay, Qt::ISODate);
  return QStringLiteral(" - Arquivo (") + path + QStringLiteral(") assinado por ") + signer +
         QStringLiteral("; certificado válido até ") +
         (day.isValid() ? day.toString(QStringLiteral("dd/MM/yyyy")) : lastValidDay);
}

QString SignFailed() { return QStringLiteral(" - Erro ao tentar assinar o arquivo"); }

// There is no leading " - " because this is a reason placed after another message, not the start
// of a line.
QString NothingToSign() {
  return QStringLiteral("nenhum pedido foi salvo ou aberto nesta janela ainda");
}

// It starts with a space because it is appended directly after a message's last word.
QString ServiceLayoutMark() { return QStringLiteral(" [layout do serviço]"); }

// Only the closing words depend on `valid`; the title and path are shown either way.
QString ValidationVerdict(const QString& title, const QString& path, bool valid) {
  return QStringLiteral(" - Validação do arquivo de ") + title + QStringLiteral(" (") + path +
         (valid ? QStringLiteral("): válido") : QStringLiteral("): inválido"));
}

QString ActionFailedBecause(const QString& action, const QString& reason) {
  return QStringLiteral(" - \"") + action + QStringLiteral("\" falhou: ") + reason;
}

QString NothingToValidate() {
  return QStringLiteral(" - Nenhum arquivo para validar: salve ou abra um arquivo nesta aba antes");
}

QString ValidationFailed(const QString& reason) {
  return QStringLiteral(" - Não foi possível validar o arquivo: ") + reason;
}

QString SchemaFolderChosen(const QString& folder) {
  return QStringLiteral(" - \"Validar\" usará os esquemas da pasta ") + folder;
}

QString BuiltInSchemasChosen() {
  return QStringLiteral(" - \"Validar\" usará os esquemas embutidos no programa");
}

QString FileInSpecifiedLayout() {
  return QStringLiteral(
      " - O arquivo está no layout especificado; desmarque \"Layout do serviço\" para abri-lo");
}

}  // namespace window_shell::messages
