-- ===================================================================================
-- Recommended indexes for the shared WMS database (SQL Server), for the statements
-- that the cross-docking station runs while an operator waits: the scan, conferring,
-- closing a volume, finishing a round, the order and volume reports.
--
-- The program never creates or changes the schema of the shared database and never
-- runs this script. It is for the database administrator to review and apply (out of
-- hours: each index is built over the whole table). Each index is created only when
-- no index of that name exists on its table. An index with the same leading key
-- columns under another name serves the same statements: check sp_helpindex on each
-- table first and skip what already exists. The indexes are not unique: they speed up
-- reading and enforce nothing.
--
-- Our own SQLite and PostgreSQL databases (db/sqlite/schema.sql,
-- db/postgresql/schema.sql) carry the same indexes under the same names. The names
-- of the statements are those of the program's data modules (TdmProduto.qryListarSaidas
-- is the statement qryListarSaidas of src/model/uDmProduto.cpp). docs/desempenho.md
-- has the measurements behind them.
--
-- The primary keys the program relies on (tbSaida, tbSaidaVolume, tbProduto, tbLote,
-- tbEstoqueZurazEdidivu, tbCliente, tbEstacao: the code; tbSaidaProduto: order and
-- product; tbSaidaVolumeProduto: volume and product; tbEstacaoCliente: workstation
-- and client; tbSaidaVolumeHistorico: volume, status and user) are assumed to exist.
-- ===================================================================================

set nocount on;
set ansi_nulls on;
set quoted_identifier on;
go

-- ---- Scan: the product by barcode ------------------------------------------------

-- TdmProduto.qryPegarProduto / qryPegarProdutoConferencia: the barcode read, sought
-- by each text it may be stored as (with and without leading zeros).
if not exists (select 1 from sys.indexes where object_id = object_id(N'dbo.tbProdutoEAN') and name = N'uxProdutoEANNome')
    create index uxProdutoEANNome on dbo.tbProdutoEAN (nmEAN) include (cdProduto, qtEAN);
go
-- vwProduto: the product's main barcode (Principal = 1).
if not exists (select 1 from sys.indexes where object_id = object_id(N'dbo.tbProdutoEAN') and name = N'ixProdutoEANProduto')
    create index ixProdutoEANProduto on dbo.tbProdutoEAN (cdProduto, Principal) include (nmEAN);
go

-- ---- Scan: the open volumes of the workstation's clients that want the product ---

-- TdmProduto.qryListarSaidas (every volume row of the product, the open ones kept);
-- TdmSaida.qryRelatorioAtendimentoZurazEdidivu. The volume code in the key lets the
-- closed volumes be skipped without reading the rows.
if not exists (select 1 from sys.indexes where object_id = object_id(N'dbo.tbSaidaVolumeProduto') and name = N'ixSaidaVolumeProdutoProduto')
    create index ixSaidaVolumeProdutoProduto on dbo.tbSaidaVolumeProduto (cdProduto, cdVolume)
        include (qtSolicitada, qtEmbalagem, qtAtendida);
go
-- TdmProduto.qryListarSaidas, TdmEstacao.qryListarSaidas: the client's workstation.
if not exists (select 1 from sys.indexes where object_id = object_id(N'dbo.tbEstacaoCliente') and name = N'uxEstacaoClienteCliente')
    create index uxEstacaoClienteCliente on dbo.tbEstacaoCliente (cdCliente) include (cdEstacao, Cor);
go
-- TdmProduto.qryListarSaidas, TdmEstacao.qryListarSaidas, TdmSaida.qryListarItensZurazEdidivu,
-- TdmSaidaVolume.qryListarConferenciaProdutos: the units conferred into a volume
-- (working rows of open volumes); TdmEstoqueZurazEdidivu.qryConferirItem…: the row of
-- a volume and lot.
if not exists (select 1 from sys.indexes where object_id = object_id(N'dbo.tbSaidaVolumeConferencia') and name = N'uxSaidaVolumeConferencia')
    create index uxSaidaVolumeConferencia on dbo.tbSaidaVolumeConferencia (cdVolume, cdLote, cdEstoqueTipo, cdEndereco)
        include (qtSolicitada, qtConferida);
go

-- ---- The round of a workstation ------------------------------------------------------

-- TdmEstacao.qryListarSaidas: the cross-docking orders of the workstation's clients.
if not exists (select 1 from sys.indexes where object_id = object_id(N'dbo.tbSaida') and name = N'ixSaidaCliente')
    create index ixSaidaCliente on dbo.tbSaida (cdCliente, cdSaidaTipo, cdSaidaStatus);
go
-- TdmEstacao.qryListarSaidas (units of the order's volumes by status), TdmSaida.qryResumoVolumes,
-- qryListarVolumes, TdmSaidaVolume.qryCriarVolume (the order's next volume number).
if not exists (select 1 from sys.indexes where object_id = object_id(N'dbo.tbSaidaVolume') and name = N'ixSaidaVolumeSaidaStatus')
    create index ixSaidaVolumeSaidaStatus on dbo.tbSaidaVolume (cdSaida, cdVolumeStatus) include (nrVolume, cdCaixaTipo);
go
-- TdmSaidaVolume.qryPegar: a volume by its label code (order "." number).
if not exists (select 1 from sys.indexes where object_id = object_id(N'dbo.tbSaidaVolume') and name = N'uxSaidaVolumeNumero')
    create index uxSaidaVolumeNumero on dbo.tbSaidaVolume (cdSaida, nrVolume);
go

-- Open volumes only: filtered indexes over the few rows whose status is 1, 2 or 3.
-- TdmProduto.qryListarSaidas skips the closed volumes of the product by code, and
-- TdmEstacao.qryListarSaidas finds each order's newest open volume, without reading
-- tbSaidaVolume itself. A filtered index requires, in EVERY session that inserts,
-- updates or deletes rows of tbSaidaVolume (every module of the WMS, its procedures
-- and jobs), the options ANSI_NULLS, ANSI_PADDING, ANSI_WARNINGS, ARITHABORT,
-- CONCAT_NULL_YIELDS_NULL and QUOTED_IDENTIFIER ON and NUMERIC_ROUNDABORT OFF;
-- otherwise those writes fail. Where that cannot be ensured, leave these two out:
-- ixSaidaVolumeSaidaStatus above serves the same statements, more slowly.
if not exists (select 1 from sys.indexes where object_id = object_id(N'dbo.tbSaidaVolume') and name = N'ixSaidaVolumeAbertoVolume')
    create index ixSaidaVolumeAbertoVolume on dbo.tbSaidaVolume (cdVolume, cdSaida) where cdVolumeStatus in (1, 2, 3);
go
if not exists (select 1 from sys.indexes where object_id = object_id(N'dbo.tbSaidaVolume') and name = N'ixSaidaVolumeAbertoSaida')
    create index ixSaidaVolumeAbertoSaida on dbo.tbSaidaVolume (cdSaida, cdVolume) where cdVolumeStatus in (1, 2, 3);
go

-- ---- Conferring: lots and free cross-docking stock -------------------------------

-- TdmEstoqueZurazEdidivu.qryVerificarZurazEdidivu: the product's lots, earliest expiry first.
if not exists (select 1 from sys.indexes where object_id = object_id(N'dbo.tbLote') and name = N'ixLoteProdutoVencimento')
    create index ixLoteProdutoVencimento on dbo.tbLote (cdProduto, dtVencimento);
go
-- TdmEstoqueZurazEdidivu.qryVerificarZurazEdidivu: what the open volumes hold of a lot.
if not exists (select 1 from sys.indexes where object_id = object_id(N'dbo.tbSaidaVolumeConferencia') and name = N'ixSaidaVolumeConferenciaLote')
    create index ixSaidaVolumeConferenciaLote on dbo.tbSaidaVolumeConferencia (cdLote, cdEstoqueTipo)
        include (cdVolume, qtConferida);
go
-- TdmEstoqueZurazEdidivu.qryVerificarZurazEdidivu: the lot's reservations in a stock area.
if not exists (select 1 from sys.indexes where object_id = object_id(N'dbo.tbEstoqueReserva') and name = N'ixEstoqueReservaLote')
    create index ixEstoqueReservaLote on dbo.tbEstoqueReserva (cdLote, cdEstoqueTipo, cdEndereco) include (qtReservada);
go

-- ---- Closing a volume, finishing a round -----------------------------------------

-- TdmEstoqueReserva.qryExcluir…, TdmEstoqueZurazEdidivu.qryAjustarReservas: the
-- reservations of a volume (cdRegistro) when it is closed, trimmed or cancelled.
if not exists (select 1 from sys.indexes where object_id = object_id(N'dbo.tbEstoqueReserva') and name = N'ixEstoqueReservaRegistro')
    create index ixEstoqueReservaRegistro on dbo.tbEstoqueReserva (cdRegistro, cdReservaMotivo);
go
-- TdmSaidaVolume.qryAcrescentarLote / qryInserirLote (closing), qryListarConferenciaLotes
-- and the volume report: the lots of a volume.
if not exists (select 1 from sys.indexes where object_id = object_id(N'dbo.tbSaidaVolumeLote') and name = N'uxSaidaVolumeLote')
    create index uxSaidaVolumeLote on dbo.tbSaidaVolumeLote (cdVolume, cdLote, cdEstoqueTipo, cdEndereco)
        include (qtSolicitada, qtAtendida);
go
-- TdmSaidaVolume.qryCaixaDoVolume / qryVincularCaixa: the volume a box is in.
if not exists (select 1 from sys.indexes where object_id = object_id(N'dbo.tbSaidaVolume') and name = N'ixSaidaVolumeCaixa')
    create index ixSaidaVolumeCaixa on dbo.tbSaidaVolume (cdCaixa);
go

-- ---- Reports -----------------------------------------------------------------------

-- THistorico (TdmHistorico.qryPesquisar): the history of a record, newest first, in the
-- order and volume reports.
if not exists (select 1 from sys.indexes where object_id = object_id(N'dbo.tbHistorico') and name = N'ixHistoricoFuncaoRegistro')
    create index ixHistoricoFuncaoRegistro on dbo.tbHistorico (cdFuncao, cdRegistro, DataHora);
go
-- TdmSaida.qryRelatorioAtendimentoZurazEdidivu: the orders that request a product.
if not exists (select 1 from sys.indexes where object_id = object_id(N'dbo.tbSaidaProduto') and name = N'ixSaidaProdutoProduto')
    create index ixSaidaProdutoProduto on dbo.tbSaidaProduto (cdProduto);
go
-- TdmSaidaVolume.qryLacreEmUso: the volume a seal is in.
if not exists (select 1 from sys.indexes where object_id = object_id(N'dbo.tbSaidaVolumeLacre') and name = N'ixSaidaVolumeLacreLacre')
    create index ixSaidaVolumeLacreLacre on dbo.tbSaidaVolumeLacre (nrLacre);
go
