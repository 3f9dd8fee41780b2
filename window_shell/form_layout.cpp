// The layout of TForm1: its tabs, grids, boxes, preview pane, panel, buttons and dialogs.

#include "window_shell/form.h"

#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTextDocument>
#include <QTextOption>
#include <QToolButton>
#include <QVBoxLayout>
#include <functional>
#include <utility>

#include "window_shell/first_event.h"
#include "window_shell/layout_choice.h"
#include "window_shell/pictures.h"
#include "window_shell/platform.h"

using namespace window_shell;

namespace {

// Fixed pixel sizes for the information memo, the log, the side panel, the upper grid, the upper
// response listing, the button bars and their buttons; because each is set with a fixed height or
// width, the stretch factors hand all remaining space to the preview, the lower grid and the lower
// listing.
constexpr int kInformationHeight = 200;
constexpr int kLogHeight = 93;
constexpr int kPanelWidth = 248;
constexpr int kUpperGridHeight = 89;
constexpr int kUpperListingHeight = 299;
constexpr int kButtonBarHeight = 54;
constexpr int kButtonWidth = 121;
constexpr int kButtonHeight = 25;

// Usage text for the information memo. It is decoded with QString::fromUtf8, so this file must
// stay UTF-8 or the accented letters break. It quotes the captions MakeRequestPage gives its
// buttons, so renaming a button means changing this text too.
const char* const kInformationText =
    "Como usar esta demonstração:\n"
    "1. Preencha os campos na aba do pedido.\n"
    "2. Clique em \"1. Novo\" para gerar o documento a partir dos campos.\n"
    "3. Clique em \"2.Salvar\" para gravar o documento como arquivo XML.\n"
    "Use \"Abrir\" para carregar um pedido salvo nos campos ou, na aba da resposta, para listar "
    "um arquivo de resposta recebido do serviço.\n"
    "Marque \"Layout do serviço\" para ler e gravar os arquivos como o serviço os envia e "
    "recebe.\n"
    "O último arquivo salvo ou aberto aparece acima; cada ação fica registrada no quadro abaixo.";

// Rich text for the purchase page; its tags are rendered because the label showing it is set to
// Qt::RichText, and it is decoded from UTF-8 like the usage text.
const char* const kHowToBuyText =
    "<h2>Como obter as ferramentas</h2>"
    "<p>Este programa é uma demonstração: monta, grava e lê os arquivos XML do serviço de Nota "
    "Fiscal de Serviço Eletrônica, sem enviar nada pela rede.</p>"
    "<p>Para obter a versão completa, com suporte e atualizações dos leiautes, visite "
    "<b>www.example.org/ferramentas</b> ou escreva para <b>contato@example.org</b>.</p>"
    "<p>A demonstração pode ser usada e copiada livremente para avaliação.</p>";

// QLabel paints its text with the WindowText palette role, which is why the colour goes there. The
// label has no parent until a layout places it in a widget, which then owns it.
QLabel* MakeLabel(const QString& text, const QColor& colour, const QFont& font) {
  auto* label = new QLabel(text);
  label->setFont(font);
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, colour);
  label->setPalette(palette);
  label->setAlignment(Qt::AlignHCenter);
  return label;
}

QLabel* MakePicture(const QPixmap& pixmap) {
  auto* label = new QLabel;
  label->setPixmap(pixmap);
  label->setAlignment(Qt::AlignCenter);
  return label;
}

// Returned so the caller can connect clicked; the object name is what tells apart buttons that
// share a caption, such as the two Abrir and the two Limpar Campos buttons.
QPushButton* MakeButton(QLayout& bar, const char* name, const QString& caption) {
  auto* button = new QPushButton(caption);
  button->setObjectName(QLatin1String(name));
  button->setFixedSize(kButtonWidth, kButtonHeight);
  QFont font = button->font();
  font.setBold(true);
  button->setFont(font);
  bar.addWidget(button);
  return button;
}

// The layout choice at the right end of a button bar, so both request and response tabs show it.
void AddChoiceButton(QLayout& bar, QAction& choice, const char* name) {
  // Both bars pass the same serviceLayout_ action with different object names, so the two buttons
  // stand for one choice.
  QToolButton* button = MakeChoiceButton(choice);
  button->setObjectName(QLatin1String(name));
  bar.addWidget(button);
}

// Callers need both the bar widget, to place in the page, and its layout, to add buttons to; the
// layout comes back through the reference. It is parented to the bar and dies with it.
QWidget* MakeButtonBar(QHBoxLayout*& layout) {
  auto* bar = new QWidget;
  bar->setFixedHeight(kButtonBarHeight);
  layout = new QHBoxLayout(bar);
  layout->setContentsMargins(8, 0, 8, 0);
  layout->setSpacing(8);
  return bar;
}

// A layout without margins or spacing, so nested tabs and boxes sit edge to edge.
template <class Box>
Box* EdgeToEdge(QWidget* owner = nullptr) {
  // With an owner, the layout is installed on that widget; without one it is free and must be
  // added with addLayout, as the left column of the information page is.
  auto* box = new Box(owner);
  box->setContentsMargins(0, 0, 0, 0);
  box->setSpacing(0);
  return box;
}

// A tab control whose pages have no frame of their own: nested controls would otherwise draw a
// frame inside a frame down to the grids, which both crowds them and costs a good part of the
// first frame's painting.
QTabWidget* NewTabControl() {
  // Document mode is the QTabWidget setting that drops the frame around the pages.
  auto* tabs = new QTabWidget;
  tabs->setDocumentMode(true);
  return tabs;
}

// Gives a single widget a captioned tab header; MakeRequestPage nests several calls to stack
// headers.
QTabWidget* OneTab(QWidget* content, const QString& caption) {
  QTabWidget* tabs = NewTabControl();
  tabs->addTab(content, caption);
  return tabs;
}

TMemo* MakeMemo(const char* name) {
  auto* memo = new TMemo;
  memo->setObjectName(QLatin1String(name));
  return memo;
}

// Every paragraph of the listing's document is right-aligned by default, unless a paragraph sets
// its own alignment.
TMemo* MakeListing(const char* name) {
  TMemo* memo = MakeMemo(name);
  QTextOption option = memo->document()->defaultTextOption();
  option.setAlignment(Qt::AlignRight);
  memo->document()->setDefaultTextOption(option);
  return memo;
}

// Only fields assigned to this grid are added, in list order and with their start values; a field
// for the other grid is left to that grid's own call.
TValueListEditor* MakeGrid(const char* name, Grid which, const std::vector<GridField>& fields) {
  auto* grid = new TValueListEditor;
  grid->setObjectName(QLatin1String(name));
  for (const GridField& field : fields)
    if (field.grid == which) grid->SetValue(field.key, field.start);
  return grid;
}

// The white panel of the information tab: pictures, the program's name and two addresses.
void FillPanel(QWidget& panel) {
  QFont heading(QStringLiteral("Arial Black"));
  heading.setPixelSize(32);
  heading.setWeight(QFont::Black);
  QFont plain = panel.font();
  QFont link = plain;
  link.setBold(true);
  const QColor green(0x00, 0x80, 0x00);
  // The layout is installed on the panel itself, so the panel can be filled only once; it is
  // reached from the panel's first Show in MakeInformationPage.
  auto* column = new QVBoxLayout(&panel);
  column->setContentsMargins(8, 12, 8, 12);
  column->setSpacing(2);
  column->addWidget(MakePicture(InvoiceSheetPicture()));
  column->addWidget(MakeLabel(QStringLiteral("Nota Fiscal"), Qt::red, heading));
  column->addWidget(MakeLabel(QStringLiteral("Eletrônica"), Qt::blue, heading));
  column->addWidget(MakeLabel(QStringLiteral("de Serviço"), Qt::blue, heading));
  column->addSpacing(8);
  column->addWidget(MakeLabel(QStringLiteral("Demo v1.0"), Qt::black, plain));
  column->addWidget(MakeLabel(QStringLiteral("Formatado para v3.01"), Qt::black, plain));
  // The two equal stretches split the spare height, keeping the seal midway between the version
  // lines and the addresses at the bottom.
  column->addStretch(1);
  column->addWidget(MakePicture(SealPicture()));
  column->addStretch(1);
  for (const QString& address :
       {QStringLiteral("www.example.org"), QStringLiteral("suporte.example.org")}) {
    QLabel* label = MakeLabel(address, green, link);
    // The pointing cursor only makes the addresses look clickable; no click is handled here.
    label->setCursor(Qt::PointingHandCursor);
    column->addWidget(label);
  }
}

}  // namespace

TForm1::TForm1(ShellDescription description, std::unique_ptr<ShellHandlers> handlers,
               QWidget* parent)
    : QWidget(parent),
      handlers_(std::move(handlers)),
      fields_(description.fields),
      title_(description.title),
      clock_([] { return QDateTime::currentDateTime(); }) {
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(description.caption);
  resize(996, 640);
  // Made first because MakeServiceLayoutChoice is given it, and the schema-folder handlers read
  // and write it later.
  settingsFile_ = SettingsFile(description.program);
  serviceLayout_ = MakeServiceLayoutChoice(*this, settingsFile_);

  validate_ = new QAction(QStringLiteral("Validar"), this);
  validate_->setObjectName(QStringLiteral("Validate"));
  validate_->setToolTip(QStringLiteral(
      "Confere se os esquemas do serviço aceitam o último arquivo salvo ou aberto nesta aba, e "
      "diz por que não; se \"Abrir\" falhou, diz também o motivo."));
  // The lambda goes through handlers_, so it must not fire after the destructor resets it.
  connect(validate_, &QAction::triggered, this, [this] { handlers_->OnValidate(*this); });
  validateMenu_ = new QMenu(this);
  QAction* folder = validateMenu_->addAction(QStringLiteral("Usar os esquemas de uma pasta…"));
  folder->setObjectName(QStringLiteral("SchemaFolder"));
  connect(folder, &QAction::triggered, this, &TForm1::ChooseSchemaFolder);
  QAction* builtIn = validateMenu_->addAction(QStringLiteral("Usar os esquemas embutidos"));
  builtIn->setObjectName(QStringLiteral("BuiltInSchemas"));
  connect(builtIn, &QAction::triggered, this, &TForm1::UseBuiltInSchemas);
  validate_->setMenu(validateMenu_);
  // barActions_ and sign_ must exist before the page builders run, since both bars read
  // barActions_ and the request bar reads sign_; barActions_ holds only Validar, so Validar
  // appears on both bars and Assinar only on the request bar.
  barActions_ = {validate_};
  sign_ = new QAction(QStringLiteral("Assinar"), this);
  sign_->setObjectName(QStringLiteral("Sign"));
  sign_->setToolTip(QStringLiteral(
      "Assina o último pedido salvo ou aberto com o seu certificado A1 (.pfx, .p12)"));
  connect(sign_, &QAction::triggered, this, [this] { handlers_->OnSign(*this); });

  // The order of these addTab calls fixes the tab indices, and kInformationTab, kRequestTab and
  // kResponseTab, used by SelectTab and actionTab_, must name the same positions.
  pages_ = NewTabControl();
  pages_->setObjectName(QStringLiteral("PageControl25"));
  pages_->addTab(MakeInformationPage(), QStringLiteral("Informações"));
  pages_->addTab(MakeRequestPage(description), description.requestTab);
  pages_->addTab(MakeResponsePage(), description.responseTab);
  pages_->addTab(MakeHowToBuyPage(), QStringLiteral("Como Comprar?"));
  pages_->setCurrentIndex(description.startTab);
  EdgeToEdge<QVBoxLayout>(this)->addWidget(pages_);
}

// Child widgets are destroyed later, by the QWidget base destructor, so the grids, memos and
// preview still exist while the handlers are released.
TForm1::~TForm1() {
  // The program's documents first, then the shell's own state.
  handlers_.reset();
  lastOpenedPath_.clear();
  title_.clear();
}

// The preview gets stretch 1 and takes whatever height is left above the fixed memo and log.
QWidget* TForm1::MakeInformationPage() {
  preview_ = new TWebBrowser;
  preview_->setObjectName(QStringLiteral("WebBrowser1"));

  information_ = MakeMemo("Memo3");
  information_->setFixedHeight(kInformationHeight);
  information_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  // The bold blue usage text is set on the memo's first Show, not during construction; the lambda
  // captures only the memo, not the form.
  OnFirstEvent(*information_, QEvent::Show, [memo = information_] {
    QFont bold = memo->font();
    bold.setBold(true);
    memo->setFont(bold);
    QPalette blue = memo->palette();
    blue.setColor(QPalette::Text, Qt::blue);
    memo->setPalette(blue);
    memo->setPlainText(QString::fromUtf8(kInformationText));
  });

  log_ = MakeMemo("Memo1");
  log_->setFixedHeight(kLogHeight);
  log_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

  auto* left = EdgeToEdge<QVBoxLayout>();
  left->addWidget(preview_, 1);
  left->addWidget(information_);
  left->addWidget(log_);

  // The panel's contents are built on its first Show. autoFillBackground is needed for the white
  // Window colour to be painted at all.
  auto* panel = new QWidget;
  OnFirstEvent(*panel, QEvent::Show, [panel] { FillPanel(*panel); });
  panel->setObjectName(QStringLiteral("Panel1"));
  panel->setFixedWidth(kPanelWidth);
  panel->setAutoFillBackground(true);
  QPalette white = panel->palette();
  white.setColor(QPalette::Window, Qt::white);
  panel->setPalette(white);

  auto* page = new QWidget;
  auto* row = EdgeToEdge<QHBoxLayout>(page);
  row->addLayout(left, 1);
  row->addWidget(panel);
  return page;
}

QWidget* TForm1::MakeRequestPage(const ShellDescription& description) {
  // The upper grid has a fixed height, while the lower grid sits in its own tab with stretch 1, so
  // resizing the form changes only the lower grid's height.
  upperGrid_ = MakeGrid("ValueListEditor77", Grid::Upper, description.fields);
  upperGrid_->setFixedHeight(kUpperGridHeight);
  lowerGrid_ = MakeGrid("ValueListEditor3", Grid::Lower, description.fields);

  auto* gridsPage = new QWidget;
  auto* grids = EdgeToEdge<QVBoxLayout>(gridsPage);
  grids->addWidget(upperGrid_);
  grids->addWidget(OneTab(lowerGrid_, description.lowerGridTab), 1);
  QWidget* nested = gridsPage;
  // Walks the tab names in reverse so the first name ends up outermost: for names {A, B}, B wraps
  // the grids first, then A wraps B, so A's header is on top.
  for (auto tab = description.upperGridTabs.crbegin(); tab != description.upperGridTabs.crend();
       ++tab) {
    nested = OneTab(nested, *tab);
  }

  QHBoxLayout* buttons = nullptr;
  QWidget* bar = MakeButtonBar(buttons);
  QPushButton* create = MakeButton(*buttons, "Button10", QStringLiteral("1. Novo"));
  QPushButton* open = MakeButton(*buttons, "Button12", QStringLiteral("Abrir"));
  QPushButton* save = MakeButton(*buttons, "Button11", QStringLiteral("2.Salvar"));
  QPushButton* clear = MakeButton(*buttons, "Button14", QStringLiteral("Limpar Campos"));
  // Bar number 1 gives names such as "ValidateButton1" and "SignButton1"; the response bar uses 2.
  AddBarActions(*buttons, barActions_, 1);
  AddBarActions(*buttons, {sign_}, 1);
  // The stretch pushes the layout choice button to the right end of the bar.
  buttons->addStretch(1);
  AddChoiceButton(*buttons, *serviceLayout_, "ToolButton1");
  // The tab whose button starts an action is the tab its file belongs to, for Validar.
  connect(create, &QPushButton::clicked, this, [this] { handlers_->OnNew(*this); });
  // Set before the handler runs, because OpenFile and SaveRequest call Record, which files the
  // result under actionTab_.
  connect(open, &QPushButton::clicked, this, [this] {
    actionTab_ = kRequestTab;
    handlers_->OnOpenRequest(*this);
  });
  connect(save, &QPushButton::clicked, this, [this] {
    actionTab_ = kRequestTab;
    handlers_->OnSave(*this);
  });
  // Both pages' Limpar Campos buttons go to the same OnClear.
  connect(clear, &QPushButton::clicked, this, &TForm1::OnClear);

  auto* page = new QWidget;
  auto* column = EdgeToEdge<QVBoxLayout>(page);
  column->addWidget(nested, 1);
  column->addWidget(bar);
  return page;
}

QWidget* TForm1::MakeResponsePage() {
  upperListing_ = MakeListing("Memo4");
  lowerListing_ = MakeListing("Memo5");
  QTabWidget* upper = OneTab(upperListing_, QStringLiteral("ListaNfse"));
  // Only the upper listing is fixed in height; the lower one takes the remaining space with
  // stretch 1.
  upper->setFixedHeight(kUpperListingHeight);

  QHBoxLayout* buttons = nullptr;
  QWidget* bar = MakeButtonBar(buttons);
  QPushButton* open = MakeButton(*buttons, "Button3", QStringLiteral("Abrir"));
  // Leaves a gap one button wide between Abrir and Limpar Campos.
  buttons->addSpacing(kButtonWidth);
  QPushButton* clear = MakeButton(*buttons, "Button4", QStringLiteral("Limpar Campos"));
  AddBarActions(*buttons, barActions_, 2);
  buttons->addStretch(1);
  AddChoiceButton(*buttons, *serviceLayout_, "ToolButton2");
  connect(open, &QPushButton::clicked, this, [this] {
    actionTab_ = kResponseTab;
    handlers_->OnOpenResponse(*this);
  });
  connect(clear, &QPushButton::clicked, this, &TForm1::OnClear);

  responsePage_ = new QWidget;
  auto* column = EdgeToEdge<QVBoxLayout>(responsePage_);
  column->addWidget(upper);
  column->addWidget(OneTab(lowerListing_, QStringLiteral("ListaMensagemRetorno")), 1);
  column->addWidget(bar);
  return responsePage_;
}

// Since barActions_ is shared by both bars, the buttons on the two bars trigger the same QAction
// and show its enabled state and menu. Example: action "Validate" on bar 2 gives the name
// "ValidateButton2".
void TForm1::AddBarActions(QHBoxLayout& bar, const std::vector<QAction*>& actions, int barNumber) {
  for (QAction* action : actions) {
    // A button as wide and as bold as the others; an action's menu opens from its arrow.
    auto* button = new QToolButton;
    button->setDefaultAction(action);
    button->setObjectName(action->objectName() + QStringLiteral("Button") +
                          QString::number(barNumber));
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    button->setFixedSize(kButtonWidth, kButtonHeight);
    QFont font = button->font();
    font.setBold(true);
    button->setFont(font);
    bar.addWidget(button);
  }
}

// The page stays empty until its first Show, when the text label and its layout are built.
QWidget* TForm1::MakeHowToBuyPage() {
  auto* page = new QWidget;
  OnFirstEvent(*page, QEvent::Show, [page] {
    auto* text = new QLabel(QString::fromUtf8(kHowToBuyText));
    text->setObjectName(QStringLiteral("HowToBuyText"));
    text->setTextFormat(Qt::RichText);
    text->setWordWrap(true);
    text->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    text->setTextInteractionFlags(Qt::TextSelectableByMouse);
    text->setContentsMargins(24, 16, 24, 16);
    EdgeToEdge<QVBoxLayout>(page)->addWidget(text);
  });
  return page;
}

// Built on first use and kept, so later calls get the same dialog, with the folder it was last
// left in. SaveRequest calls selectFile with its own name before each ask, replacing "NF-e.xml".
QFileDialog& TForm1::SaveDialog() {
  if (saveDialog_ != nullptr) return *saveDialog_;
  saveDialog_ = new QFileDialog(this, QStringLiteral("Salvar"));
  saveDialog_->setObjectName(QStringLiteral("SaveDialog1"));
  // A non-native dialog is a Qt widget tree, which Ask relies on when it looks for the file name's
  // completer among the dialog's children.
  saveDialog_->setOption(QFileDialog::DontUseNativeDialog);
  // An existing file is overwritten without asking.
  saveDialog_->setOption(QFileDialog::DontConfirmOverwrite);
  saveDialog_->setAcceptMode(QFileDialog::AcceptSave);
  saveDialog_->setFileMode(QFileDialog::AnyFile);
  // A name typed without an extension gets ".xml" appended.
  saveDialog_->setDefaultSuffix(QStringLiteral("xml"));
  saveDialog_->setNameFilter(QStringLiteral("Arquivos XML (*.xml)"));
  saveDialog_->setDirectory(InitialSaveFolder());
  saveDialog_->selectFile(QStringLiteral("NF-e.xml"));
  return *saveDialog_;
}

// Built once, like SaveDialog, and non-native for the same reason Ask needs.
QFileDialog& TForm1::OpenDialog() {
  if (openDialog_ != nullptr) return *openDialog_;
  // Accepts names that do not exist: they fail later, when the handler parses them.
  openDialog_ = new QFileDialog(this, QStringLiteral("Abrir"));
  openDialog_->setObjectName(QStringLiteral("OpenDialog1"));
  openDialog_->setOption(QFileDialog::DontUseNativeDialog);
  openDialog_->setAcceptMode(QFileDialog::AcceptOpen);
  openDialog_->setFileMode(QFileDialog::AnyFile);
  return *openDialog_;
}
