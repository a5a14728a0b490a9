#pragma once

#include "uEntidade.h"
#include "uPacoteDados.h"
#include "uTEnderecoSetor.h"
#include "uTEnderecoTipo.h"
#include "uTPadrao.h"

#include <QStringList>
#include <memory>
#include <optional>

class THistorico;

// A street of the warehouse; filled by the address loads.
class TEnderecoRua : public TClasseCodigo
{
public:
    using TClasseCodigo::TClasseCodigo;
    QString NomeClasse() const override { return QStringLiteral("TEnderecoRua"); }
};

// The columns of vEndereco a caller may restrict the short address list to;
// an unset one does not restrict it. Names are compared with like.
struct TFiltroEnderecoResumido
{
    std::optional<int> cdEnderecoSetor;
    std::optional<int> cdEnderecoTipo;
    std::optional<int> cdEnderecoRua;
    std::optional<QString> nmEndereco;
    std::optional<QString> nmEnderecoSetor;
};

// A storage address: a picking slot or a pallet position, with its street,
// sector and type. The address owns its street, sector and type objects (a
// setter given none puts an empty one back); a copy copies them.
class TEndereco : public TPadrao
{
public:
    explicit TEndereco(int codigo = 0, QString endereco = {}, int volume = 0, bool status = false);
    TEndereco(const TEndereco &outro);
    TEndereco &operator=(const TEndereco &outro);
    ~TEndereco() override;
    QString NomeClasse() const override { return QStringLiteral("TEndereco"); }

    int Codigo() const { return FCodigo; }
    void SetCodigo(int codigo) { FCodigo = codigo; }
    // The stored text: letters typed by an operator are kept as their numbers.
    const QString &Endereco() const { return FEndereco; }
    void SetEndereco(const QString &endereco) { FEndereco = endereco; }
    const TEnderecoRua &Rua() const { return *FRua; }
    TEnderecoRua &Rua() { return *FRua; }
    void SetRua(std::unique_ptr<TEnderecoRua> rua);
    const TEnderecoSetor &Setor() const { return *FSetor; }
    TEnderecoSetor &Setor() { return *FSetor; }
    void SetSetor(std::unique_ptr<TEnderecoSetor> setor);
    const TEnderecoTipo &Tipo() const { return *FTipo; }
    TEnderecoTipo &Tipo() { return *FTipo; }
    void SetTipo(std::unique_ptr<TEnderecoTipo> tipo);
    int Volume() const { return FVolume; }
    void SetVolume(int volume) { FVolume = volume; }
    // true when the address is blocked.
    bool Status() const { return FStatus; }
    void SetStatus(bool bloqueado) { FStatus = bloqueado; }

    // By code or by exact text (quotes removed, cut to 20 characters):
    // "Endereço não encontrado!" when neither matches.
    static std::unique_ptr<TEndereco> PegarEndereco(int pCodigo, const QString &pNome);
    static std::unique_ptr<TEndereco> PegarEndereco(int pCodigo) { return PegarEndereco(pCodigo, {}); }
    // By text compared with like, so wildcards work.
    static std::unique_ptr<TEndereco> PegarEnderecoNome(const QString &pNome);
    // true when no address has the code or the text.
    static bool SearchEndereco(int pCodigo, const QString &pNome);

    // vEndereco rows by text (blanks removed, letters as numbers; empty lists all).
    static TPacoteDados Pesquisar(const QString &pNome);
    // vEndereco rows by code, text, sector code (when not 0) or sector name.
    static TPacoteDados Pesquisar(int pCdEndereco, int pCdSetor, const QString &pNome, const QString &pSetor);
    // The addresses of one sector by code or by the start of the text.
    static TPacoteDados PesquisarSetor(int pCdEndereco, int pSetor, const QString &pEndereco);

    // The addresses of a text range. pTipo 1 or 2 that type, above 2 every
    // lower type, 0 none; pStatus 3 all, else that status; pPickUse "T" all,
    // "O" assigned to a product, "D" unassigned; pFilterSector a
    // comma-separated list of sector codes (empty: every sector).
    static TPacoteDados ListarEnderecos(const QString &pEndInicial, const QString &pEndFinal, int pTipo, int pStatus,
                                        const QString &pFilterSector, const QString &pPickUse);
    // The free addresses, optionally restricted and only those without stock.
    static TPacoteDados ListarEnderecoResumida(const TFiltroEnderecoResumido &Filtro, bool FiltarSemEstoque);
    // The picking addresses of the sectors whose code is like the filter, with
    // stock and cubage; pStatus 1 unassigned only, 2 assigned only, else all.
    static TPacoteDados ListarEnderecamento(const QString &pCodigoSetor, int pStatus);
    // Every address with the older stock per product; empty arguments do not
    // restrict; pSituacao "O" occupied, "D" free.
    static TPacoteDados GetEnderecoOcupacao(const QString &pCodigoSetor, const QString &pSituacao,
                                            const QString &pEnderecoInicial, const QString &PEnderecoFinal);
    // The assigned picking slots of the sectors whose code is like the filter
    // whose product had neither a receipt nor a shipped volume in the last
    // pPeriodoInativo months (of 30 days) before the server's time (or the
    // moment given).
    static TPacoteDados AnaliseUsoPicking(const QString &pCodigoSetor, int pPeriodoInativo);
    static TPacoteDados AnaliseUsoPicking(const QString &pCodigoSetor, int pPeriodoInativo, const QDateTime &agora);
    // Usage of free addresses per type (the waiting area left out).
    static TPacoteDados MapeamentoCD();
    // Whether the address's sector is under controlled-medicine bookkeeping.
    static bool IsEnderecoControleSNGPC(const QString &nmEndereco);

    // The text formatted with the mask (an empty mask: the mask of the
    // address's type).
    static QString FormatarEndereco(const QString &pEndereco, QString pMascara);
    QString EnderecoFormatado(const QString &pMascara) const;

    // Writes the older Endereco row (insert for a new address), reads the
    // code back by the text and updates the WMS row; with history.
    void Salvar(THistorico &pHistorico);
    // Inserts into the older Endereco table only, without history.
    static void SalvarCreateEnd(const QString &pLocalizacao, int pRua, int pSetor);
    // Deletes the older row unless the older stock still holds the text.
    static void Excluir(int pCodigo, THistorico &pHistorico);
    static void BlockAddress(int pCodigo, THistorico &pHistorico);
    static void UpdateSetor(const QString &pNmEndereco, int pCdEnderecoSetor);

private:
    static std::unique_ptr<TEndereco> DaLinha(const TPacoteDados::Linha &linha);
    template<class Passos>
    static void AlterarComVinculo(int pCodigo, THistorico &pHistorico, const QString &pTexto, Passos &&passos);

    int FCodigo;
    QString FEndereco;
    std::unique_ptr<TEnderecoRua> FRua;
    std::unique_ptr<TEnderecoSetor> FSetor;
    std::unique_ptr<TEnderecoTipo> FTipo;
    int FVolume;
    bool FStatus;
};
