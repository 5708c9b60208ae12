#pragma once

#include <QAction>

#include "controls.h"
#include "form.h"

// The one window of the program: figures to be typed on the left, results
// on the right, the command "Расчет" in the menu.
class TForm1 : public forms::TForm {
    Q_OBJECT
  public:
    TForm1();

    forms::TPanel* Panel1;
    forms::TLabel *Label1, *Label2, *Label3, *Label11, *Label18, *Label19, *Label20, *Label21,
        *Label23, *Label26, *Label24, *Label22, *Label4, *Label5;
    forms::TEdit *Edit1, *Edit6, *Edit7, *Edit8, *Edit9, *Edit11, *Edit2;
    forms::TLabel *Label15, *Label8, *Label9, *Label12, *Label13, *Label14, *Label16, *Label17,
        *Label27, *Label28, *Label29, *Label30, *Label31, *Label32, *Label43, *Label33, *Label34,
        *Label35, *Label36, *Label37, *Label38, *Label39, *Label40, *Label41, *Label42;
    QMenu* N1;
    QAction *N2, *N3, *N4;

  public slots:
    void N2Click();
    void N3Click();
    void N4Click();
    void Button2Click();

  private:
    void CreateControls();
    void CreateMenu();
};
