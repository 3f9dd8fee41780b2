#include "cancel_tool/tarvel_window.h"

#include "binding/text.h"
#include "cancel_documents/request.h"
#include "cancel_documents/response.h"
#include "cancel_tool/proposed_name.h"
#include "checks/checks.h"
#include "listings/cancel.h"
#include "listings/layout_choice.h"
#include "signatures/signer.h"
#include "window_shell/window_shell.h"

namespace cancel_tool {

namespace {

using listings::AcceptedInItsLayout;
using listings::LayoutChosen;
using window_shell::RefuseFileInSpecifiedLayout;
using window_shell::ShellDescription;
using window_shell::ShellHandlers;
namespace request = cancel_documents::request;
namespace response = cancel_documents::response;

const QString kTitle = QStringLiteral("Cancelamento de NFS-e");

// A file name as the cancellation bindings take it: 8-bit text (the ANSI code page on Windows).
// One with a character the code page lacks fails naming it, instead of opening a name with "?".
std::string LocalPath(const QString& path) { return binding::Utf8ToLocal8Bit(path.toStdString()); }

ShellDescription TarvelDescription() {
  ShellDescription d;
  d.caption = QStringLiteral("Tarvel - ") + kTitle;
  d.title = kTitle;
  d.requestTab = QStringLiteral("CancelarNfseEnvio");
  d.responseTab = QStringLiteral("CancelarNfseResposta");
  d.upperGridTabs = {QStringLiteral("Pedido"), QStringLiteral("InfPedidoCancelamento")};
  d.lowerGridTab = QStringLiteral("IdentificacaoNfse");
  d.fields = window_shell::GridFieldsOf(listings::CancelRequestFields());
  d.startTab = window_shell::kRequestTab;
  d.program = QStringLiteral("tarvel");
  return d;
}

// The grids' values as the request's fields take them: UTF-8.
std::vector<std::string> FieldTexts(const TForm1& form) {
  std::vector<std::string> texts;
  for (const QString& value : form.FieldValues()) texts.push_back(value.toStdString());
  return texts;
}

// Tarvel's module state (the shell keeps the last opened path and the title) and handlers.
class TarvelHandlers : public ShellHandlers {
 public:
  ~TarvelHandlers() override {
    request_.reset();
    response_.reset();
  }

  // "1. Novo": a new request in the chosen layout from the grids, current from its first step on.
  void OnNew(TForm1& form) override {
    form.NewRequest([&] {
      request_ = request::NewCancelarNfseEnvio(LayoutChosen(form));
      request_->OwnerDocument()->SetEncoding("UTF-8");
      listings::WriteRequest(*request_, listings::CancelRequestFields(), FieldTexts(form));
    });
  }

  // "Abrir" on the request tab: a saved request, read in the chosen layout, back into the grids,
  // up to a value that cannot be read.
  void OnOpenRequest(TForm1& form) override {
    form.OpenFile([&](const QString& path) {
      request_ =
          AcceptedInItsLayout(request::OpenCancelarNfseEnvio(LocalPath(path), LayoutChosen(form)),
                              RefuseFileInSpecifiedLayout);
      const listings::Listing listing = listings::ListCancelRequest(*request_);
      form.ShowFieldValues(listings::Texts(listing.values));
      listings::ThrowIfStopped(listing);
    });
  }

  // "2.Salvar": the current request, as it is now, to the chosen file in the chosen layout;
  // before the first New or Open there is none, and the save fails.
  void OnSave(TForm1& form) override {
    form.SaveRequest(ProposedRequestName(form.UpperGrid().Value(QStringLiteral("Id"))),
                     [&](const std::filesystem::path& file) {
                       if (!request_) throw errors::Error("there is no request to save yet");
                       binding::DocumentInLayout(*request_, LayoutChosen(form))->SaveToFile(file);
                     });
  }

  // "Abrir" on the response tab: lists a cancellation response, read in the chosen layout, in the
  // lower listing box, up to a value that cannot be read.
  void OnOpenResponse(TForm1& form) override {
    form.OpenFile([&](const QString& path) {
      response_ = AcceptedInItsLayout(
          response::OpenCancelarNfseResposta(LocalPath(path), LayoutChosen(form)),
          RefuseFileInSpecifiedLayout);
      const listings::Listing listing = listings::ListCancelResponse(*response_);
      form.LowerListing().AddLines(listings::Lines(listing.values));
      listings::ThrowIfStopped(listing);
    });
  }

  // "Validar": the last file saved or opened on the tab in front, against the service's schemas
  // (the platform's own when the user chose their folder).
  void OnValidate(TForm1& form) override {
    form.ValidateFile([&form](const std::filesystem::path& file) {
      const checks::Report report = checks::CheckFile(file, form.SchemaFolder());
      return window_shell::Verdict{checks::Lines(report), report.Valid()};
    });
  }

  // "Assinar": the request file last saved or opened, signed in place as a whole document, as
  // the service's traffic signs it.
  void OnSign(TForm1& form) override {
    form.SignRequestFile([&](const auto& file, const auto& certificate, const auto& ask) {
      const auto signer = signer_.SignInPlace(file, certificate, signatures::PromptThrough(ask));
      return window_shell::SignedBy{signer.name, signatures::LastValidDay(signer)};
    });
  }

 private:
  std::shared_ptr<request::TXMLCancelarNfseEnvio> request_;
  std::shared_ptr<response::TXMLCancelarNfseResposta> response_;
  signatures::Signer signer_;  // keeps the key, once loaded, for the run
};

}  // namespace

std::unique_ptr<QWidget> MakeTarvelWindow() {
  return std::make_unique<TForm1>(TarvelDescription(), std::make_unique<TarvelHandlers>());
}

}  // namespace cancel_tool
