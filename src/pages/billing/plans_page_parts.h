#pragma once

#include "pages/billing/plans_page_model.h"

#include <QIcon>
#include <QWidget>

class AccountPanel;

// A white panel of the plans page (radius 16, padding 16).
AccountPanel* plansPanel();
// The heading above a group of the plans page.
QWidget* plansSectionTitle(const QString& text);
QWidget* planCard(const PlansPageModel::PlanCard& card);
QWidget* usageCard(const QIcon& icon, QRgb color, const QString& title, const QString& text);
// The info icon beside a short text.
QWidget* infoRow(const QString& text);
// How CN-market buyers pay: the support WeChat ID, its QR code and what to send after paying.
QWidget* manualPaymentContent(const QString& heading, const QString& weChatIdText,
                              const QString& instruction);
