#pragma once

#include "uComando.h"
#include "uDataModule.h"

// Statements of the outbound volumes. Every statement that acts on one volume
// takes it as :pCdVolume.
class TdmSaidaVolume : public TDataModule
{
public:
    explicit TdmSaidaVolume(TdmPrincipal &principal);

    // The deletes of every row of this program that hangs on the volumes
    // chosen by volumes, a condition on cdVolume such as "= :pCdVolume":
    // products, lots, conference rows, reservations, status history, seals
    // and load conference. The next "highest + 1" hands a deleted volume's
    // code out again, so none of them may outlive it; the shared database
    // removes none of them by itself.
    static QList<TDeclaracao> ExcluirLinhasDosVolumes(const QString &volumes);

    // By volume code, or by order and volume number (label code).
    TDeclaracao qryPegar;
    TDeclaracao qryAtualizarStatus;

    // The steps of a status change.
    TDeclaracao qryGravarStatus;
    TDeclaracao qryHistoricoStatusAtualizar;
    TDeclaracao qryHistoricoStatusInserir;
    TDeclaracao qryCaixaAcompanhaVolume;

    TDeclaracao qryLimparLotes;
    TDeclaracao qryFinalizarConferencia;
    TDeclaracao qryLimparConferencia;
    TDeclaracao qryLimparConferenciaProduto;
    TDeclaracao qryAtualizarQuantidadesAtendidas;
    TDeclaracao qryDesvincularCaixa;
    TDeclaracao qryDesvincularCarga;
    TDeclaracao qryLimparLacres;

    // The steps of cancelling the items of a volume. The first three act only
    // when the volume once reached the expedition (status 7).
    TDeclaracao qryCancelarItensCriarEspera;
    TDeclaracao qryCancelarItensDevolverEspera;
    TDeclaracao qryCancelarItensMovimentacao;
    TDeclaracao qryCancelarItensZerarLotes;

    // The volume's box and status, its row locked until the transaction ends.
    TDeclaracao qryCaixaDoVolume;
    TDeclaracao qryVincularCaixa;
    TDeclaracao qryOcuparCaixa;

    TDeclaracao qryListarConferenciaProdutos;
    TDeclaracao qryListarItens;
    TDeclaracao qryListarLacres;

    // Operations of the shared entity library that no window of this program calls.
    TDeclaracao qryCriarVolume;
    TDeclaracao qryIniciarConferencia;
    TDeclaracao qryConferirItem;
    TDeclaracao qryAjustarLote;
    TDeclaracao qryAcrescentarProduto;
    TDeclaracao qryInserirProduto;
    TDeclaracao qryAcrescentarLote;
    TDeclaracao qryInserirLote;
    TDeclaracao qryExcluirHistoricoStatus;
    TDeclaracao qryLacreEmUso;
    TDeclaracao qryInserirLacre;
    TDeclaracao qryListarConferenciaLotes;
    TDeclaracao QryVolumeLotes;
    TDeclaracao QryGetVolumeStatus;
    TDeclaracao qryListarItensImpressao;

    // Reports and indicators. Periods are whole days, bound as
    // :pDataInicial (first day) and :pDataFinal (the day after the last one).
    //
    // qryRelatorioStatus (:pDia, :pDiaSeguinte; :pCdSaida, :pCdRota and
    // :pCdEnderecoSetor 0 for all, :pCdCaixaTipo below 0 for all): every
    // volume of the orders of the day, cancelled ones too (their status is
    // what is reported), a volume once however many products of the sector it
    // holds: cdSaida, dtSaida, nrDocumento, cdCliente, nmCliente, cdRota,
    // nmRota, cdVolume, nrVolume, cdCaixaTipo, nmCaixaTipo, cdVolumeStatus,
    // nmVolumeStatus, DataHora (when the current status was last recorded;
    // null when its history has none).
    TDeclaracao qryRelatorioStatus;
    // qryRelatorioQuebraLote (:pCdVolume): each product of the volume with
    // each lot that serves it (one row with cdLote 0 when none does):
    // cdProduto, nmProduto, qtEmbalagem, qtSolicitada, qtAtendida (the
    // product's), cdLote, nmLote, dtVencimento, cdEstoqueTipo, cdEndereco,
    // nmEndereco, qtSolicitadaLote, qtAtendidaLote, qtLotes (lot rows that
    // serve the product).
    TDeclaracao qryRelatorioQuebraLote;
    // qryRelatorioAnaliseUsuario (:pCdUsuario, 0 for all): volumes not
    // cancelled whose last move into the expedition (status 7) falls in the
    // period, credited to the user who made that move: cdUsuario, nmUsuario,
    // DataHora, cdVolume, nrVolume, cdSaida, nrDocumento, cdCliente,
    // nmCliente, cdCaixaTipo, qtVolumesUsuario (the user's rows),
    // qtVolumesTotal (all rows).
    TDeclaracao qryRelatorioAnaliseUsuario;
    // The separation indicators (:pCdUsuario, 0 for all, and the filter's
    // parameters, each NULL when not given: :pCdCliente, :pNmCliente (the
    // whole name, case ignored), :pCdRota, :pCdEnderecoSetor (the volume
    // holds a product of the sector), :pCdCaixaTipo, :pCdSaidaTipo). A volume
    // counts once, for the user and moment of its last separation (status 4),
    // when that falls in the period; cancelled volumes count for nobody.
    // The "CxFechada" forms count closed manufacturer's packages (box type 0)
    // only. Units are bigint sums of the served quantities.
    // - per user and day: Data, cdUsuario, nmUsuario, qtVolumes, qtItens
    //   (product rows), qtAtendida (units), dtInicial and dtFinal (first and
    //   last separation of the day);
    // - per user over the period ("Sintetico"): cdUsuario, nmUsuario, qtDias
    //   (days with a separation), qtVolumes, qtItens, qtAtendida, dtInicial,
    //   dtFinal;
    // - per volume ("Analitico"): cdUsuario, nmUsuario, DataHora, cdVolume,
    //   nrVolume, cdSaida, nrDocumento, cdCliente, nmCliente, cdCaixaTipo,
    //   nmCaixaTipo, qtItens, qtAtendida.
    TDeclaracao qryIndicadorSeparacao;
    TDeclaracao qryIndSeparacaoCxFechada;
    TDeclaracao qryIndAnaliticoSep;
    TDeclaracao qryIndSeparacaoSintetico;
    TDeclaracao qryIndSepCxFechSintetico;
    static QString TextoIndicadorSeparacao(const TDialeto &d);
    static QString TextoIndSeparacaoCxFechada(const TDialeto &d);
    static QString TextoIndAnaliticoSep(const TDialeto &d);
    static QString TextoIndSeparacaoSintetico(const TDialeto &d);
    static QString TextoIndSepCxFechSintetico(const TDialeto &d);
    // qryIndicadorRota (:pDia, :pDiaSeguinte): per route of the clients, the
    // orders of the day that are not cancelled and their volumes that are
    // not cancelled: cdRota (0 for clients without a route), nmRota,
    // qtSaidas, qtVolumes, qtVolumesConferidos (status 6 or later).
    TDeclaracao qryIndicadorRota;

    // --- Lot reservation, initialisation, collector separation and
    // divergence printing. Stock locks follow the conference's order: the
    // order, the volume, then each product's stock rows, products in code
    // order.
    //
    // The product's rows of the address stock and of the waiting area
    // (cdLote), locked until the transaction ends (pCdProduto).
    TDeclaracao qryBloquearEstoqueEnderecos;
    TDeclaracao qryBloquearEstoqueEspera;
    // The volume's products to reserve, by code: cdProduto, qtSolicitada.
    TDeclaracao qryProdutosAReservar;
    // Where a product's units can be taken from (pCdProduto), in the order
    // they are taken: earliest expiry first (a lot without expiry date first
    // of all), then by lot, an address before the waiting area, then by
    // address type and address text. Columns: cdLote, cdEstoqueTipo (4 at a
    // storage address, 1 in the waiting area), cdEndereco (null in the
    // waiting area), qtLivre > 0.
    // qtLivre is the stock less the reservations that hold it: at an address
    // those of areas 4 and 7 at that address; in the waiting area those of
    // area 1 and those of area 7 at the waiting-area address "99999999".
    // Addresses: not blocked, not "99999999", of types 1 to :pTipoSeparacao
    // (the system parameter saiTipoSeparacao: 1 picking only, 2 picking and
    // pallet, higher also the further types; 0 or not a number: none). The
    // waiting area only when :pBuscarEspera is 1 (saiBuscarAreaEspera "1").
    TDeclaracao qryReservarLotes;
    // Users who recorded a conference status of the volume (5, 6, 101 or 102
    // in its status history) equal to pCdUsuario: qtUsuarios.
    TDeclaracao qryUsuarioConferencia;
    // Per product still pending in the volume's conference (qtPendente: its
    // conference rows' requested less conferred units) the stock positions
    // where it can be found: cdProduto, nmProduto, qtPendente, cdLote, nmLote,
    // dtVencimento, cdEstoqueTipo (4 address, 1 waiting area), cdEndereco,
    // nmEndereco ("99999999" for the waiting area), endMascara, qtLote,
    // qtReservada, qtDisponivel. Positions: pallet addresses (type 2, mask
    // endMascaraPallet) and, when saiBuscarAreaEspera is "1", the waiting
    // area; a pending product without stock comes once with empty positions.
    TDeclaracao qryListarEstoquePendenciaConferencia;

    // Product rows separated by a collector user (qtSeparados).
    TDeclaracao qryProdutosSeparadosColetor;
    // The units of each product row not separated go to the extra volume
    // (pCdVolumeNovo); the volume keeps what was separated.
    TDeclaracao qryExtraProdutosNaoSeparados;
    TDeclaracao qryAjustarProdutosSeparados;
    // cdProduto, Separado (0 when none) of the volume's product rows.
    TDeclaracao qryProdutosSeparados;
    // Sets both quantities of one lot row (pQuantidade; pCdEnderecoChave 0
    // for none).
    TDeclaracao qryDefinirQuantidadeLote;

    // The collector's work list (TbSeparacaoVolumePrd): how many rows the
    // volume has (qtLinhas); the rows to build it from: per product and
    // address of its lot rows (the waiting area at its "99999999" address),
    // or at the product's picking address when it has no lot rows yet:
    // cdEndereco, nmEndereco, endMascara, cdProduto, nmProduto, nmEAN,
    // qtEmbalagem, qtSolicitada (units), ControlSNGPC, BeepLoteSNGPC; the
    // insert of one row (its 21 columns in table order); and the list.
    TDeclaracao QryContarSeparacaoVolumePrd;
    TDeclaracao QryOrigemSeparacaoVolumePrd;
    TDeclaracao QryInserirSeparacaoVolumePrd;
    TDeclaracao QrySeparacaoVolumePrd;
    // The collector-separated units of a product row (pCdProduto, pQtde,
    // pCdUsuario, pConferencia 1 or 0): Separado, QtCorte (attended less
    // separated, not below 0), the user and the moment; with pConferencia
    // also qtAtendida := the whole packages separated (pQtde div qtEmbalagem
    // times qtEmbalagem).
    TDeclaracao QrySalvarItemSeparacao;
    // A separation shortfall of the product when its attended units exceed
    // pQtde (positional: next code, moment, volume, product, the product's
    // picking address, 1).
    TDeclaracao qryInserirErroSeparacao;
    // The volume's lot rows and reservations of one product (pCdProduto).
    TDeclaracao qryExcluirLotesProduto;
    TDeclaracao qryExcluirReservasProduto;

    // Divergence printing of collector separation.
    // Boxes in separation whose volume has box type 1, whose divergence sheet
    // was not printed (PrintDivergencia 0) and which a product row attended
    // beyond its separated units, finished on a day from pDataInicial to
    // pDataFinal, in the order they were finished: CdCaixa, CdVolume,
    // cdSaida, nrVolume, nmCliente, DtFinalizacao, NmUsuario (who separated).
    TDeclaracao QryImpressaoDivergencia;
    static QString TextoImpressaoDivergencia(const TDialeto &dialeto);
    // The sheet's header (pCdVolume): cdVolume, cdSaida, nrVolume,
    // nrDocumento, nmCliente, nmRota, nmCaixaTipo, CdCaixa, DtFinalizacao,
    // NmUsuario.
    TDeclaracao QryGetDadosImpressaoDivergencia;
    // The volume's products attended beyond their separated units: cdProduto,
    // nmProduto, nmEAN, nmEndereco (picking address), qtEmbalagem,
    // qtAtendida, QtSeparada, qtDivergencia (attended less separated).
    TDeclaracao QryImpressaoDivergenciaProdutos;
    // The stock positions of a product (pCdProduto): cdLote, nmLote,
    // dtVencimento, cdEstoqueTipo, cdEndereco, nmEndereco, endMascara,
    // qtLote, qtReservada, qtDisponivel; every address that is not blocked
    // and the waiting area.
    TDeclaracao QryImpressaoDivergenciaEstoque;
    // PrintDivergencia := 1 for the box and volume (pCdCaixa, pCdVolume).
    TDeclaracao QryImpressaoDivergenciaAtualizaStatus;

    // Into the expedition: the lots the volume serves (cdLote, cdEstoqueTipo,
    // cdEndereco, nmEndereco, qtAtendida), and whether its re-conference
    // (101) is open (qtVolumes 1).
    TDeclaracao qryLotesParaExpedicao;
    TDeclaracao qryEmReconferencia;

private:
    void declararExpedicao();
    void declararStatus();
    void declararFechamento();
    void declararCancelamento();
    void declararConferencia();
    void declararCriacao();
    void declararLacresELotes();
    void declararRelatorios();
    void declararReservaDeLotes();
    void declararSeparacaoColetor();
    void declararImpressaoDivergencia();
};
