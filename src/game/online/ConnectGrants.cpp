// Connect: the operators' grants, and the time-to-menu report.
#include "game/online/Connect.h"
#include "game/online/ConnectDynamoDB.h"

namespace velmora {

void Connect::Compensation() {
    connectDynamoDB->GetCompensation();
}

void Connect::ReportTimeToMenu(int e, int m) {
    connectDynamoDB->SaveTimeToMenu(e, m);
}

}  // namespace velmora
