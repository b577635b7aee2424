#include "reports/contents/engine/CostParameters.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariant>

#include "app/engine/CatalogLookups.h"
#include "app/engine/FileCause.h"
#include "app/engine/Messages.h"
#include "platform/Database.h"
#include "platform/MessageSink.h"

namespace kesto {

namespace {

// A column of the current row as a number: NULL (or no row) reads 0, a text
// that is no number fails.
bool ReadNumber(const QSqlQuery& q, bool hasRow, const char* column, double& out) {
    if (!hasRow) {
        out = 0;
        return true;
    }
    const QVariant v = q.value(QString::fromLatin1(column));
    if (v.isNull() || v.toString().trimmed().isEmpty()) {
        out = 0;
        return true;
    }
    bool ok = false;
    out = v.toDouble(&ok);
    return ok;
}

}  // namespace

bool LoadCostParameters(Database& projects, int32_t project, CostParameters& out, MessageSink& messages) {
    out = CostParameters{};
    QSqlQuery q = projects.Query(
        QStringLiteral("SELECT pp_cost_exec,pp_cost_exec_val,pp_c_manufactura,pp_c_montaj,pp_c_op_sup,PP_TRANSP_MP,"
                       "PP_TRANSP_PR,PP_CHARGE,PP_PR,PP_CUT_P,PP_CUT_A,PP_CUT_G,PP_GEN_COST_CFG,PP_GEN "
                       "FROM PROJ_PREFERENCES WHERE PG_NR = ?"),
        {project});
    if (!q.isActive()) {
        TellTableNotRead(messages, QStringLiteral("PROJ_PREFERENCES"), projects.LastError());
        return false;
    }
    const bool row = q.next();
    double v = 0;
    // In the order the columns have always been read; the first that is not a
    // number ends the reading.
    const auto number = [&](const char* column, double& field, double factor = 1.0) {
        if (!ReadNumber(q, row, column, v)) return false;
        field = v * factor;
        return true;
    };
    const auto whole = [&](const char* column, int32_t& field) {
        if (!ReadNumber(q, row, column, v)) return false;
        field = int32_t(v);
        return true;
    };
    const double perMinute = 1.0 / 60.0;
    const bool ok = number("PP_TRANSP_MP", out.PP_TRANSP_MP) && number("PP_TRANSP_PR", out.PP_TRANSP_PR) &&
                    number("PP_CHARGE", out.PP_CHARGE) && number("PP_PR", out.PP_PR) &&
                    number("PP_CUT_P", out.PP_CUT_P) && number("PP_CUT_A", out.PP_CUT_A) &&
                    number("PP_CUT_G", out.PP_CUT_G) && whole("PP_GEN_COST_CFG", out.PP_GEN_COST_CFG) &&
                    number("PP_GEN", out.PP_GEN) && number("pp_c_manufactura", out.pp_c_manufactura, perMinute) &&
                    number("pp_c_montaj", out.pp_c_montaj, perMinute) &&
                    number("pp_c_op_sup", out.pp_c_op_sup, perMinute) && whole("pp_cost_exec", out.pp_cost_exec) &&
                    number("pp_cost_exec_val", out.pp_cost_exec_val);
    // Costs that are no numbers price nothing: a failure as a read that failed.
    if (!ok) messages.Failure(GetMessage(kMsgCostsNotComputed));
    return ok;
}

}  // namespace kesto
