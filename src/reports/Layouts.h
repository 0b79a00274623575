#pragma once

#include "reports/engine/ReportLayout.h"

#include <memory>

// The twelve layouts of the program, each made fresh by its own function.
namespace layouts {

std::unique_ptr<ReportLayout> rptExp();
std::unique_ptr<ReportLayout> rptPerson();
std::unique_ptr<ReportLayout> rptRooms();
std::unique_ptr<ReportLayout> rptInv();
std::unique_ptr<ReportLayout> rptAccSummary();
std::unique_ptr<ReportLayout> rptRenters();
std::unique_ptr<ReportLayout> AccDetail();
std::unique_ptr<ReportLayout> rptEBilling();
std::unique_ptr<ReportLayout> rptRentRep();
std::unique_ptr<ReportLayout> rptBillingRep();
std::unique_ptr<ReportLayout> rptRenterBal();
std::unique_ptr<ReportLayout> rptPersonalAcc();

} // namespace layouts
